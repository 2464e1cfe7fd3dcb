// The picture window's paint: the model's bitmap, scaled by whole device pixels and never
// smoothed, with the model's note over it.
#include "forms/StdCtrls.h"
#include "forms/win32/Win32Controls.h"

#include <algorithm>
#include <cstdint>
#include <vector>

void DrawPicture(HDC dc, const RECT& client, TImage* image, std::vector<std::uint8_t>& scratch) {
    TBitmap* bitmap = image ? image->Picture->Bitmap() : nullptr;
    if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0) {
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        return;
    }
    const int w = bitmap->Width(), h = bitmap->Height();
    // A picture not drawn yet (as at start) is all white: filled, with nothing to convert or copy.
    const std::vector<std::uint8_t>& bytes = bitmap->Bytes();
    if (std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0xFF; })) {
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    } else {
        scratch.resize(std::size_t(w) * std::size_t(h) * 4);
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* in = bitmap->Row(y);
            std::uint8_t* out = scratch.data() + std::size_t(y) * std::size_t(w) * 4;
            for (int x = 0; x < w; ++x, in += 3, out += 4) {
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
                out[3] = 0;
            }
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h; // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        // Never smoothed: whole device pixels per picture pixel, nearest neighbour otherwise.
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchDIBits(dc, 0, 0, client.right, client.bottom, 0, 0, w, h, scratch.data(), &info,
                      DIB_RGB_COLORS, SRCCOPY);
    }
    PaintPictureNote(dc, *image, TScreenPlace{0, 0, int(client.right), int(client.bottom)});
}
