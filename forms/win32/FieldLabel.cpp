// TLabel as a STATIC control. It stands just before its field in the tab order (z-order), so its
// mnemonic moves the focus there and screen readers take it as the field's name.
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

HWND CreateFieldLabel(TLabel&, HWND parent, HMENU id) {
    return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT, 0, 0, 0, 0, parent, id,
                           GetModuleHandleW(nullptr), nullptr);
}

void SyncFieldLabel(TLabel& label, HWND window) {
    SetWindowTextW(window, Widen(label.Caption()).c_str());
}
