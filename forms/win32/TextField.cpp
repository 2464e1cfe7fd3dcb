// TEdit as an EDIT control. A bad value shows in red; the problem line beside it says why.
#include "Win32Controls.h"

#include "StdCtrls.h"

namespace {

// Set while the program itself changes a field's text, whose EN_CHANGE is not the user's.
bool syncing = false;

std::wstring TextOf(HWND window) {
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

} // namespace

HWND CreateTextField(HWND parent, HMENU id) {
    return CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL,
                           0, 0, 0, 0, parent, id, GetModuleHandleW(nullptr), nullptr);
}

void SyncTextField(TEdit& edit, HWND window) {
    const std::wstring text = Widen(edit.Text());
    if (TextOf(window) != text) {
        syncing = true;
        SetWindowTextW(window, text.c_str());
        syncing = false;
    }
    SendMessageW(window, EM_SETREADONLY, edit.ReadOnly(), 0);
    InvalidateRect(window, nullptr, TRUE); // the colour follows the problem
}

void TextFieldCommand(TEdit& edit, HWND window, WORD code) {
    if (code != EN_CHANGE || syncing) return;
    edit.UserEdited(Narrow(TextOf(window)));
}
