/*
 * Collects pictures as palette-indexed frames and encodes them as a looping GIF through giflib.
 * AddFrame turns a picture into indices with IndexOf, compares them with lastPicture_, and stores
 * just the changed rectangle. Write then replays the stored frames in order under one global
 * colour table built from palette_. The palette grows and is never reordered, so indices stored
 * earlier keep their colours. The first frame added fixes the size that later ones must match.
 */
#include "tools/GifFile.h"

#include "graphics/Bitmap.h"
#include "graphics/WholeFile.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>

namespace {

// Output callback for giflib, which keeps the FILE given to EGifOpen in UserData. A short count
// tells giflib that the write failed.
int WriteToFile(GifFileType* gif, const GifByteType* data, int length) {
    return int(std::fwrite(data, 1, std::size_t(length), static_cast<std::FILE*>(gif->UserData)));
}

// The Netscape extension: loop for ever.
bool PutLooping(GifFileType* gif) {
    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A',
                                              'P', 'E', '2', '.', '0'};
    static const GifByteType forever[] = {1, 0, 0};
    // The blocks must go out in this order; && stops at the first failure.
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof application, application) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof forever, forever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

// Writes the graphics control extension, which applies to the image that follows it, so call this
// just before each EGifPutImageDesc.
bool PutDelay(GifFileType* gif, int delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT; // each frame draws over the one before
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType block[4];
    const std::size_t length = EGifGCBToExtension(&control, block);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), block) == GIF_OK;
}

} // namespace

// Returns the palette index of rgb, appending the colour if it is new, or -1 when the palette is
// full. Indices are stored in one byte, hence the limit of 256 entries, 0 to 255.
int TGifAnimation::IndexOf(std::uint32_t rgb) {
    const auto found = std::find(palette_.begin(), palette_.end(), rgb);
    if (found != palette_.end()) return int(found - palette_.begin());
    if (palette_.size() == 256) return -1;
    palette_.push_back(rgb);
    return int(palette_.size()) - 1;
}

std::string TGifAnimation::AddFrame(const TBitmap& picture, int delay) {
    // GIF stores widths and heights in 16 bits.
    if (picture.Width() <= 0 || picture.Height() <= 0 || picture.Width() > 65535 ||
        picture.Height() > 65535)
        return _("the picture cannot be a GIF frame");
    if (frames_.empty()) {
        width_ = picture.Width();
        height_ = picture.Height();
        lastPicture_.assign(std::size_t(width_) * std::size_t(height_), 0);
    } else if (picture.Width() != width_ || picture.Height() != height_) {
        return _("the frames differ in size");
    }
    // Indices of the whole picture; a picture has few colours, so the last one found is kept.
    std::vector<std::uint8_t> indices(lastPicture_.size());
    std::uint32_t lastRgb = 0;
    int lastIndex = -1;
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = picture.Row(y);
        for (int x = 0; x < width_; ++x) {
            // Rows hold three bytes per pixel, red first: 0x12, 0x34, 0x56 become 0x123456.
            const std::uint32_t rgb = std::uint32_t(row[3 * x]) << 16 |
                                      std::uint32_t(row[3 * x + 1]) << 8 | row[3 * x + 2];
            // The test on lastIndex forces a lookup for the first pixel; without it a black one
            // would match the initial lastRgb of 0 and keep index -1.
            if (lastIndex < 0 || rgb != lastRgb) {
                lastIndex = IndexOf(rgb);
                if (lastIndex < 0) return _("the frames have more than 256 colours");
                lastRgb = rgb;
            }
            indices[std::size_t(y) * std::size_t(width_) + std::size_t(x)] =
                std::uint8_t(lastIndex);
        }
    }
    // The rectangle that changed; the first frame is whole, an unchanged frame one pixel.
    int left = 0, top = 0, right = width_ - 1, bottom = height_ - 1;
    if (!frames_.empty()) {
        // Start with an inverted, empty rectangle, so that the first differing pixel sets all four
        // edges.
        left = width_, top = height_, right = -1, bottom = -1;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(width_) + std::size_t(x);
                // Comparing indices is comparing colours, since the palette holds each colour once
                // and both pictures use the same palette.
                if (indices[i] == lastPicture_[i]) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        // right is still -1 when nothing differed. A single pixel at the top left keeps the frame,
        // and with it its delay.
        if (right < 0) left = top = right = bottom = 0;
    }
    // Both edges are inclusive: left 2 and right 4 give width 3.
    TFrame frame{left, top, right - left + 1, bottom - top + 1, {}, delay};
    frame.indices.reserve(std::size_t(frame.width) * std::size_t(frame.height));
    for (int y = top; y <= bottom; ++y) {
        const auto row = indices.begin() + std::ptrdiff_t(y) * width_;
        frame.indices.insert(frame.indices.end(), row + left, row + right + 1);
    }
    frames_.push_back(std::move(frame));
    lastPicture_ = std::move(indices);
    return {};
}

std::string TGifAnimation::Write(const std::string& path) const {
    if (frames_.empty()) return Filled(_("cannot write %s: there are no frames"), {path});
    return WriteWholeFile(path, "GIF", [this](std::FILE* file) {
        int error = 0;
        GifFileType* gif = EGifOpen(file, WriteToFile, &error);
        if (!gif) return false;
        // The colour table's size is a power of 2 from 2 up.
        int size = 2, bits = 1;
        // Five colours, for example, give size 8 and bits 3; the unused entries stay in the table.
        while (size < int(palette_.size()))
            size *= 2, ++bits;
        std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> colours(
            GifMakeMapObject(size, nullptr), GifFreeMapObject);
        bool ok = colours != nullptr;
        for (int i = 0; ok && i < int(palette_.size()); ++i)
            colours->Colors[i] = {GifByteType(palette_[std::size_t(i)] >> 16),
                                  GifByteType(palette_[std::size_t(i)] >> 8),
                                  GifByteType(palette_[std::size_t(i)])};
        // Extensions belong to GIF89a, and the version goes out with the screen descriptor, so it
        // must be set before that call.
        EGifSetGifVersion(gif, true);
        ok = ok && EGifPutScreenDesc(gif, width_, height_, bits, 0, colours.get()) == GIF_OK;
        ok = ok && PutLooping(gif);
        // After a failure ok stays false and the remaining calls are skipped, yet control still
        // reaches the close below.
        for (const TFrame& frame : frames_) {
            ok = ok && PutDelay(gif, frame.delay);
            ok = ok && EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height,
                                        false, nullptr) == GIF_OK;
            for (int y = 0; ok && y < frame.height; ++y)
                ok = EGifPutLine(
                         gif,
                         const_cast<GifPixelType*>(frame.indices.data() +
                                                   std::size_t(y) * std::size_t(frame.width)),
                         frame.width) == GIF_OK;
        }
        // Closing writes the trailer; it frees gif whatever happens.
        return EGifCloseFile(gif, &error) == GIF_OK && ok;
    });
}
