// The yardstick for the program's start-up: a bare Win32 program with the same two windows, the
// same buttons and credit line (common controls of version 6, by the program's manifest) and a
// white 500 x 500 client, ending once both have painted (with LT_STARTUP_UNTIL_ENDED set, running
// until it is ended).
#include "bench/windows/PaintedProbe.h"

#include <cstdlib>

namespace {

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND Frame(const wchar_t* caption, int left, int top, int width, int height, HBRUSH background,
           const wchar_t* className) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    wc.hbrBackground = background;
    wc.lpszClassName = className;
    RegisterClassExW(&wc);
    return CreateWindowExW(0, className, caption, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, left,
                           top, width, height, nullptr, nullptr, wc.hInstance, nullptr);
}

} // namespace

int wmain() {
    // Watched from outside (startup-watch), it runs until it is ended, as the program does.
    if (!_wgetenv(L"LT_STARTUP_UNTIL_ENDED")) QuitOnceWindowsPainted(2);
    HWND panel = Frame(L"Control Panel", 14, 41, 205, 121, CreateSolidBrush(RGB(212, 208, 200)),
                       L"BarePanel");
    HFONT font = CreateFontW(-10, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                             0, L"MS Sans Serif");
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    struct Control {
        const wchar_t *kind, *text;
        int x, y, w, h;
    };
    for (const Control& c :
         {Control{L"BUTTON", L"Draw", 7, 7, 78, 33}, Control{L"BUTTON", L"Exit", 98, 7, 78, 33},
          Control{L"STATIC", L"\u00A9 Graph2d 2005", 27, 53, 90, 15}}) {
        HWND child = CreateWindowExW(0, c.kind, c.text, WS_CHILD | WS_VISIBLE, c.x, c.y, c.w, c.h,
                                     panel, nullptr, instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    RECT outer{0, 0, 500, 500};
    AdjustWindowRectEx(&outer, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, FALSE, 0);
    HWND drawing =
        Frame(L"Linear Transform", 220, 40, outer.right - outer.left, outer.bottom - outer.top,
              static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), L"BareDrawing");
    ShowWindow(panel, SW_SHOW);
    ShowWindow(drawing, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
