// Looks at a top-level window from inside Wine, as Windows sees it, for the tests:
//   window-probe rect TITLE     outer left, top, width, height, visible (1 or 0); status 1 if none
//   window-probe client TITLE   the client area's size
//   window-probe close TITLE    asks the window to close, as its close box does
//   window-probe dpi TITLE DPI  tells the window its monitor's DPI changed, as moving it to
//                               another monitor does (without a suggested place: it stays)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    HWND window = FindWindowW(nullptr, argv[2]);
    if (!window) return 1;
    if (std::wcscmp(argv[1], L"rect") == 0) {
        RECT r;
        GetWindowRect(window, &r);
        std::printf("%ld %ld %ld %ld %d\n", r.left, r.top, r.right - r.left, r.bottom - r.top,
                    IsWindowVisible(window) ? 1 : 0);
    } else if (std::wcscmp(argv[1], L"client") == 0) {
        RECT r;
        GetClientRect(window, &r);
        std::printf("%ld %ld\n", r.right, r.bottom);
    } else if (std::wcscmp(argv[1], L"close") == 0) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    } else if (std::wcscmp(argv[1], L"dpi") == 0 && argc == 4) {
        const WORD dpi = WORD(std::wcstol(argv[3], nullptr, 10));
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0);
    } else {
        return 2;
    }
    return 0;
}
