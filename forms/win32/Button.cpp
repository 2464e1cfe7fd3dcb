// TButton as a push BUTTON. Enter presses the focused button, as Space does. Screen readers hear
// a push button (said so, for standard objects that do not know the class, as Wine's), named by
// its control's accessible name where it has one, else by its caption.
#include "forms/win32/PictureAccessible.h"
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

#include <oleacc.h>

#include <map>

namespace {

// The button class's own procedure, which the buttons' procedure hands everything else to.
WNDPROC buttonProc = nullptr;

// The accessible names given, kept by the window, so that a late question never reaches a
// control that is gone.
std::map<HWND, std::wstring>& Names() {
    static std::map<HWND, std::wstring> names;
    return names;
}

// The caption as it reads: "&Copy" is "Copy", "&&" is "&".
std::wstring CaptionRead(HWND button) {
    wchar_t text[256] = {};
    GetWindowTextW(button, text, 256);
    std::wstring read;
    for (std::size_t i = 0; text[i]; ++i) {
        if (text[i] == L'&' && text[i + 1]) ++i;
        read += text[i];
    }
    return read;
}

LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT) {
        const auto it = Names().find(window);
        return AnswerNamedObject(window, wParam, lParam,
                                 it != Names().end() ? it->second : CaptionRead(window), nullptr,
                                 ROLE_SYSTEM_PUSHBUTTON, buttonProc);
    }
    if (message == WM_DESTROY) {
        DisconnectPictureObjects(window);
        Names().erase(window);
    }
    return CallWindowProcW(buttonProc, window, message, wParam, lParam);
}

} // namespace

HWND CreateButton(TButton& button, HWND parent, HMENU id) {
    HWND window = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0,
                                  0, parent, id, GetModuleHandleW(nullptr), nullptr);
    if (!window) return window;
    if (!button.AccessibleName.empty()) Names()[window] = Widen(button.AccessibleName);
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ButtonProc)));
    if (!buttonProc) buttonProc = previous;
    return window;
}

void SyncButton(TButton& button, HWND window) {
    SetWindowTextW(window, Widen(button.Caption()).c_str());
    // A name given anew (another language) is heard from now on; none: the caption is read.
    const auto it = Names().find(window);
    const std::wstring before = it != Names().end() ? it->second : std::wstring();
    const std::wstring name = Widen(button.AccessibleName);
    if (name == before) return;
    if (name.empty())
        Names().erase(window);
    else
        Names()[window] = name;
    AnnounceNameChange(window);
}

void ButtonCommand(TButton& button, HWND, WORD code) {
    if (code == BN_CLICKED) button.Click();
}

void PressButton(TButton& button) {
    button.Click();
}
