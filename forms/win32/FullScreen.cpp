// The picture over the whole screen, for a projector: a popup window over the monitor the drawing
// window is on, showing the picture as large as it fits, scaled by nearest neighbour as
// FitOnScreen places it and never smoothed, black around it.
#include "forms/StdCtrls.h"
#include "forms/win32/Win32Controls.h"

#include <cstddef>

HWND CreateFullScreenView(HWND picture, const wchar_t* pictureClass) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(picture, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& r = monitor.rcMonitor;
    HWND form = GetAncestor(picture, GA_ROOT);
    wchar_t caption[256] = {};
    GetWindowTextW(form, caption, 256);
    // A popup the size of the monitor is what Windows (and Wine) show full screen. Owned by no
    // window: an owned one is a dialog to X11 window managers, which may keep other windows of
    // the program above it.
    return CreateWindowExW(0, pictureClass, caption, WS_POPUP, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void DrawFullScreenPicture(HDC dc, const RECT& client, TImage& image,
                           std::vector<std::uint8_t>& scratch, std::vector<std::uint8_t>& scaled) {
    TBitmap& bitmap = *image.Picture->Bitmap();
    const TScreenPlace place = PicturePlace(WindowFromDC(dc), image);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // Black only around the picture, so that it does not flicker.
    const RECT around[] = {
        {0, 0, client.right, place.top},
        {0, place.top + place.height, client.right, client.bottom},
        {0, place.top, place.left, place.top + place.height},
        {place.left + place.width, place.top, client.right, place.top + place.height},
    };
    for (const RECT& r : around)
        if (r.right > r.left && r.bottom > r.top) FillRect(dc, &r, black);
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0 || place.width <= 0 || place.height <= 0) {
        const RECT inside{place.left, place.top, place.left + place.width,
                          place.top + place.height};
        FillRect(dc, &inside, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        return;
    }
    const std::size_t w = std::size_t(place.width), h = std::size_t(place.height);
    scaled.resize(w * h * 3);
    ScaleNearest(bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(), bitmap.RowBytes(),
                 scaled.data(), place.width, place.height, w * 3);
    scratch.resize(w * h * 4);
    for (std::size_t i = 0; i < w * h; ++i) {
        scratch[i * 4] = scaled[i * 3 + 2];
        scratch[i * 4 + 1] = scaled[i * 3 + 1];
        scratch[i * 4 + 2] = scaled[i * 3];
        scratch[i * 4 + 3] = 0;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = place.width;
    info.bmiHeader.biHeight = -place.height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, place.left, place.top, DWORD(place.width), DWORD(place.height), 0, 0, 0,
                      UINT(place.height), scratch.data(), &info, DIB_RGB_COLORS);
    PaintPictureNote(dc, image, place);
}
