// TCheckBox as an automatic check box BUTTON.
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

HWND CreateCheckBox(TCheckBox&, HWND parent, HMENU id) {
    return CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0, 0, 0,
                           parent, id, GetModuleHandleW(nullptr), nullptr);
}

void SyncCheckBox(TCheckBox& check, HWND window) {
    SetWindowTextW(window, Widen(check.Caption()).c_str());
    SendMessageW(window, BM_SETCHECK, check.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBoxCommand(TCheckBox& check, HWND window, WORD code) {
    if (code != BN_CLICKED) return;
    check.UserToggled(SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED);
}
