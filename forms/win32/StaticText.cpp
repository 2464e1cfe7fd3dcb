// TStaticText as a STATIC control in its own font; "&" is a plain character there.
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

HWND CreateStaticText(TStaticText&, HWND parent, HMENU id) {
    return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, parent,
                           id, GetModuleHandleW(nullptr), nullptr);
}

const TControlFont* StaticTextFont(TStaticText& text) {
    return &text.Font;
}
