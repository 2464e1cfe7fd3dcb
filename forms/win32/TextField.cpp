// TEdit as an EDIT control. A bad value shows in red; the problem line beside it says why.
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"
#include "forms/win32/PictureAccessible.h"

namespace {

// Set while the program itself changes a field's text, whose EN_CHANGE is not the user's.
bool syncing = false;

std::wstring TextOf(HWND window) {
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

// The EDIT class's own procedure, which the fields' procedure hands everything else to.
WNDPROC editProc = nullptr;

// Screen readers name an EDIT after the label just before it, which most matrix cells lack: each
// field answers with its control's own name.
LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT) return AnswerFieldObject(window, wParam, lParam, editProc);
    if (message == WM_DESTROY) DisconnectPictureObjects(window);
    return CallWindowProcW(editProc, window, message, wParam, lParam);
}

} // namespace

HWND CreateTextField(TEdit& edit, HWND parent, HMENU id) {
    const DWORD style = edit.MultiLine ? WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN
                                       : ES_AUTOHSCROLL;
    HWND field = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_TABSTOP | style, 0,
                                 0, 0, 0, parent, id, GetModuleHandleW(nullptr), nullptr);
    if (!field) return field;
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FieldProc)));
    if (!editProc) editProc = previous;
    return field;
}

void SyncTextField(TEdit& edit, HWND window) {
    // An EDIT of several lines breaks them with CR LF.
    std::wstring text;
    for (const wchar_t c : Widen(edit.Text())) {
        if (c == L'\n' && edit.MultiLine) text += L'\r';
        text += c;
    }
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
    std::wstring text = TextOf(window);
    if (edit.MultiLine) std::erase(text, L'\r');
    edit.UserEdited(Narrow(text));
}
