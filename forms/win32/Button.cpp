// TButton as a push BUTTON. Enter presses the focused button, as Space does. Screen readers hear
// a push button (said so, for standard objects that do not know the class, as Wine's), named by
// its control's accessible name where it has one, else by its caption.
#include "forms/win32/AccessibleSubclass.h"
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

#include <oleacc.h>

namespace {

const TAccessibleReading kButtonReading{
    .role = ROLE_SYSTEM_PUSHBUTTON, .name = KeptNameOrCaption, .description = KeptDescription};

} // namespace

HWND CreateButton(TButton& button, const TNewChild& at) {
    HWND window = CreateChildWindow(at, 0, L"BUTTON", Widen(button.Caption()).c_str(),
                                    WS_TABSTOP | BS_PUSHBUTTON);
    SubclassAccessible(window, kButtonReading, {.name = Widen(button.AccessibleName)});
    return window;
}

void SyncButton(TButton& button, HWND window) {
    SetWindowTextIfNew(window, Widen(button.Caption()));
    // A name given anew (another language) is heard from now on; none: the caption is read.
    KeepAccessibleTexts(window, {.name = Widen(button.AccessibleName)});
}

void ButtonCommand(TButton& button, HWND, WORD code) {
    if (code == BN_CLICKED) button.Click();
}

void PressButton(TButton& button) {
    button.Click();
}
