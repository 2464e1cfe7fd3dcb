/*
 * Copies the whole picture aside with its canvas state and record, then puts back just a box of
 * pixels and, separately, the state and record, so a caller needs both calls to return fully.
 */
#include "app/KeptPicture.h"

#include <algorithm>

void TKeptPicture::Keep(const TDraw2D& draw) {
    pixels_ = draw.Image1->Picture->Bitmap()->Bytes();
    canvas_ = TCanvasState::Of(*draw.Image1->Canvas());
    record_ = draw.Drawn;
}

void TKeptPicture::RestoreBox(TBitmap& picture, std::int64_t left, std::int64_t top,
                              std::int64_t right, std::int64_t bottom) const {
    const std::size_t rowBytes = picture.RowBytes();
    picture.NoteWrite(left, top, right + 1, bottom + 1);
    for (std::int64_t y = top; left <= right && y <= bottom; ++y) {
        // Three bytes a pixel: left 2 and right 4 copy 9 bytes a row, from byte 6 of it.
        const std::size_t from = std::size_t(y) * rowBytes + std::size_t(left) * 3;
        std::copy_n(pixels_.begin() + std::ptrdiff_t(from), std::size_t(right - left + 1) * 3,
                    picture.DataNotedByWriter() + from);
    }
}

void TKeptPicture::RestoreState(TDraw2D& draw) const {
    canvas_.RestoreTo(*draw.Image1->Canvas());
    draw.Drawn = record_;
}
