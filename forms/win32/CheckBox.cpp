// TCheckBox as an automatic check box BUTTON. Screen readers hear a check box, checked or not (said
// so, for standard objects that do not know the class, as Wine's), named by its control's name or
// its caption.
#include "forms/win32/AccessibleSubclass.h"
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

#include <oleacc.h>

namespace {

const TAccessibleReading kCheckBoxReading{
    .role = ROLE_SYSTEM_CHECKBUTTON, .name = KeptNameOrCaption, .states = [](HWND window) -> long {
        return SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED ? STATE_SYSTEM_CHECKED : 0;
    }};

} // namespace

HWND CreateCheckBox(TCheckBox& check, const TNewChild& at) {
    HWND window = CreateChildWindow(at, 0, L"BUTTON", Widen(check.Caption()).c_str(),
                                    WS_TABSTOP | BS_AUTOCHECKBOX);
    SubclassAccessible(window, kCheckBoxReading, {});
    return window;
}

void SyncCheckBox(TCheckBox& check, HWND window) {
    SetWindowTextIfNew(window, Widen(check.Caption()));
    SendMessageW(window, BM_SETCHECK, check.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    KeepAccessibleTexts(window, {.name = Widen(check.AccessibleName)});
}

void CheckBoxCommand(TCheckBox& check, HWND window, WORD code) {
    if (code != BN_CLICKED) return;
    check.UserToggled(SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED);
}
