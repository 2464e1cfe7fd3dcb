// TComboBox as a COMBOBOX drop-down list.
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

HWND CreateDropDown(TComboBox&, HWND parent, HMENU id) {
    return CreateWindowExW(0, L"COMBOBOX", L"",
                           WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0, 0, 0,
                           parent, id, GetModuleHandleW(nullptr), nullptr);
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
}

void DropDownCommand(TComboBox& combo, HWND window, WORD code) {
    if (code != CBN_SELCHANGE) return;
    combo.UserSelected(int(SendMessageW(window, CB_GETCURSEL, 0, 0)));
}
