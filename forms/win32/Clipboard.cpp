// The clipboard: the picture as a CF_DIB, 24-bit rows bottom-up, each padded to 4 bytes; text as
// CF_UNICODETEXT.
#include "forms/win32/Win32Backend.h"
#include "forms/win32/Win32Controls.h"

#include "graphics/Bitmap.h"

#include <cstdint>
#include <cstring>
#include <string>

void CopyImageToClipboard(HWND owner, const TBitmap& bitmap) {
    const int w = bitmap.Width(), h = bitmap.Height();
    if (w <= 0 || h <= 0) return;
    const std::size_t stride = (std::size_t(w) * 3 + 3) & ~std::size_t(3);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof(BITMAPINFOHEADER) + stride * std::size_t(h));
    if (!memory) return;
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(memory));
    *header = BITMAPINFOHEADER{};
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = w;
    header->biHeight = h; // bottom-up, as every reader of CF_DIB expects
    header->biPlanes = 1;
    header->biBitCount = 24;
    header->biCompression = BI_RGB;
    header->biSizeImage = DWORD(stride * std::size_t(h));
    auto* rows = reinterpret_cast<std::uint8_t*>(header + 1);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* in = bitmap.Row(y);
        std::uint8_t* out = rows + std::size_t(h - 1 - y) * stride;
        std::memset(out, 0, stride);
        for (int x = 0; x < w; ++x) {
            out[x * 3] = in[x * 3 + 2];
            out[x * 3 + 1] = in[x * 3 + 1];
            out[x * 3 + 2] = in[x * 3];
        }
    }
    GlobalUnlock(memory);
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_DIB, memory)) GlobalFree(memory); // else the clipboard owns it
    CloseClipboard();
}

void TWin32Backend::CopyText(const std::string& text) {
    const std::wstring wide = Widen(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return;
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    // The window the click came from owns the clipboard: without an owner SetClipboardData fails.
    if (!OpenClipboard(GetActiveWindow())) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory); // else the clipboard owns it
    CloseClipboard();
}
