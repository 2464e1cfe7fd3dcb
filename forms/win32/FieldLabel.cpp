// TLabel as a STATIC control. It stands just before its field in the tab order (z-order), so its
// mnemonic moves the focus there and screen readers take it as the field's name; they hear it as
// static text too (StaticText.cpp).
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

HWND CreateFieldLabel(TLabel& label, const TNewChild& at) {
    HWND window = CreateChildWindow(at, 0, L"STATIC", Widen(label.Caption()).c_str(), SS_LEFT);
    SubclassStatic(window);
    return window;
}

void SyncFieldLabel(TLabel& label, HWND window) {
    SyncStatic(label, window);
}
