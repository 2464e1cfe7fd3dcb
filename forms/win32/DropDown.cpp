// TComboBox as a COMBOBOX drop-down list. Screen readers hear a combo box (said so, for standard
// objects that do not know the class, as Wine's) named by its control's name or its label, with
// the chosen item as its value.
#include "forms/win32/AccessibleSubclass.h"
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

#include <oleacc.h>

namespace {

std::optional<std::wstring> ChosenItem(HWND window, const TAccessibleTexts&) {
    const LRESULT chosen = SendMessageW(window, CB_GETCURSEL, 0, 0);
    const LRESULT length = SendMessageW(window, CB_GETLBTEXTLEN, WPARAM(chosen), 0);
    if (chosen < 0 || length < 0) return std::wstring();
    std::wstring text(std::size_t(length) + 1, L'\0');
    SendMessageW(window, CB_GETLBTEXT, WPARAM(chosen), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::size_t(length));
    return text;
}

const TAccessibleReading kDropDownReading{
    .role = ROLE_SYSTEM_COMBOBOX, .name = KeptNameOrLabel, .value = ChosenItem};

// The open list shows every item whole (up to 16 at once, then it scrolls), each in its whole
// width: the box's own width may be narrower than its longest item.
void FitOpenList(HWND window, std::size_t count) {
    const LRESULT item = SendMessageW(window, CB_GETITEMHEIGHT, 0, 0);
    const LRESULT field = SendMessageW(window, CB_GETITEMHEIGHT, WPARAM(-1), 0);
    if (item <= 0 || field <= 0) return;
    const int shown = int(count < 1 ? 1 : count > 16 ? 16 : count);
    RECT box;
    GetWindowRect(window, &box);
    const int height = int(field) + 8 + shown * int(item);
    if (box.bottom - box.top != height)
        SetWindowPos(window, nullptr, 0, 0, box.right - box.left, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HDC dc = GetDC(window);
    if (!dc) return;
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    for (LRESULT i = 0, n = SendMessageW(window, CB_GETCOUNT, 0, 0); i < n; ++i) {
        const LRESULT length = SendMessageW(window, CB_GETLBTEXTLEN, WPARAM(i), 0);
        std::wstring text(std::size_t(length > 0 ? length : 0) + 1, L'\0');
        SendMessageW(window, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
        SIZE size{};
        if (GetTextExtentPoint32W(dc, text.c_str(), int(length > 0 ? length : 0), &size))
            widest = size.cx > widest ? size.cx : widest;
    }
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    const int wanted =
        int(widest) + 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL) + 8;
    if (wanted > box.right - box.left) SendMessageW(window, CB_SETDROPPEDWIDTH, WPARAM(wanted), 0);
}

} // namespace

HWND CreateDropDown(TComboBox&, HWND parent, HMENU id) {
    HWND window =
        CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                        0, 0, 0, 0, parent, id, GetModuleHandleW(nullptr), nullptr);
    SubclassAccessible(window, kDropDownReading, {});
    return window;
}

void SyncDropDown(TComboBox& combo, HWND window) {
    const auto& items = combo.Items();
    bool same = SendMessageW(window, CB_GETCOUNT, 0, 0) == LRESULT(items.size());
    for (std::size_t i = 0; same && i < items.size(); ++i) {
        const LRESULT length = SendMessageW(window, CB_GETLBTEXTLEN, i, 0);
        std::wstring text(std::size_t(length > 0 ? length : 0) + 1, L'\0');
        SendMessageW(window, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        text.resize(std::size_t(length > 0 ? length : 0));
        same = text == Widen(items[i]);
    }
    if (!same) {
        SendMessageW(window, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : items)
            SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE: only the user's choice does.
    SendMessageW(window, CB_SETCURSEL, WPARAM(combo.ItemIndex()), 0);
    FitOpenList(window, items.size());
    KeepAccessibleTexts(window, {.name = Widen(combo.AccessibleName)});
}

void DropDownCommand(TComboBox& combo, HWND window, WORD code) {
    if (code != CBN_SELCHANGE) return;
    combo.UserSelected(int(SendMessageW(window, CB_GETCURSEL, 0, 0)));
}
