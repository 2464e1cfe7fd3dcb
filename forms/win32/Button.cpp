// TButton as a push BUTTON. Enter presses the focused button, as Space does.
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

HWND CreateButton(TButton&, HWND parent, HMENU id) {
    return CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                           parent, id, GetModuleHandleW(nullptr), nullptr);
}

void ButtonCommand(TButton& button, HWND, WORD code) {
    if (code == BN_CLICKED) button.Click();
}

void PressButton(TButton& button) {
    button.Click();
}
