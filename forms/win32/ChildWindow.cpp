// A control's window, made where it stands and as it shows.
#include "forms/win32/Win32Controls.h"

HWND CreateChildWindow(const TNewChild& at, DWORD exStyle, const wchar_t* windowClass,
                       const wchar_t* text, DWORD style) {
    return CreateWindowExW(
        exStyle, windowClass, text, WS_CHILD | style | (at.visible ? WS_VISIBLE : 0), at.place.left,
        at.place.top, at.place.right - at.place.left, at.place.bottom - at.place.top, at.parent,
        at.id, GetModuleHandleW(nullptr), nullptr);
}
