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

// A one-line field whose text runs past its end says so there while it is not being typed in: an
// ellipsis over its last characters, so that a number cut off does not pass for a whole one.
void MarkTextRunningOn(HWND field) {
    if (GetFocus() == field || (GetWindowLongW(field, GWL_STYLE) & ES_MULTILINE)) return;
    const std::wstring text = TextOf(field);
    HDC dc = GetDC(field);
    if (!dc) return;
    HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(field, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    RECT client;
    GetClientRect(field, &client);
    const auto margins = DWORD(SendMessageW(field, EM_GETMARGINS, 0, 0));
    const int right = int(client.right) - int(HIWORD(margins));
    if (size.cx > right - int(LOWORD(margins))) {
        const wchar_t more[] = L"\u2026";
        SIZE moreSize{};
        GetTextExtentPoint32W(dc, more, 1, &moreSize);
        RECT mark{right - moreSize.cx - 3, 0, client.right, client.bottom};
        // On the field's own background: white, or grey where it is read-only.
        HBRUSH back = CreateSolidBrush(GetPixel(dc, client.right - 1, client.bottom / 2));
        FillRect(dc, &mark, back);
        DeleteObject(back);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(IsWindowEnabled(field) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        DrawTextW(dc, more, 1, &mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(dc, oldFont);
    ReleaseDC(field, dc);
}

// Screen readers name an EDIT after the label just before it, which most matrix cells lack: each
// field answers with its control's own name.
LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT) return AnswerFieldObject(window, wParam, lParam, editProc);
    if (message == WM_DESTROY) DisconnectPictureObjects(window);
    const LRESULT result = CallWindowProcW(editProc, window, message, wParam, lParam);
    if (message == WM_PAINT) MarkTextRunningOn(window);
    if (message == WM_KILLFOCUS && !(GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE)) {
        // Left, it shows its text from the start again, with the mark where it runs on.
        SendMessageW(window, EM_SETSEL, 0, 0);
        SendMessageW(window, EM_SCROLLCARET, 0, 0);
    }
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) InvalidateRect(window, nullptr, TRUE);
    // Tab leaves a field of many lines too, as on Qt and the page, rather than typing a tab into
    // it: the keyboard is never held in it.
    if (message == WM_GETDLGCODE && lParam) {
        const MSG& key = *reinterpret_cast<const MSG*>(lParam);
        if (key.message == WM_KEYDOWN && key.wParam == VK_TAB)
            return result & ~LRESULT(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
    }
    return result;
}

} // namespace

HWND CreateTextField(TEdit& edit, const TNewChild& at) {
    const DWORD style = edit.MultiLine ? WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN
                                       : ES_AUTOHSCROLL;
    HWND field = CreateChildWindow(at, WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | style);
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
