// TComboBox as a COMBOBOX drop-down list. Screen readers hear a combo box (said so, for standard
// objects that do not know the class, as Wine's) named by its control's name or its label, with
// the chosen item as its value.
// Its items are drawn here (owner-drawn, the list keeping their texts) only so that a chosen item
// wider than the closed box ends in an ellipsis rather than being cut off mid-word; otherwise
// they are drawn as the control draws its own, at the heights it gives them.
#include "forms/win32/AccessibleSubclass.h"
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

#include <oleacc.h>

#include <map>
#include <utility>

namespace {

std::wstring ItemText(HWND window, LRESULT index) {
    const LRESULT length = SendMessageW(window, CB_GETLBTEXTLEN, WPARAM(index), 0);
    if (length <= 0) return std::wstring();
    std::wstring text(std::size_t(length) + 1, L'\0');
    SendMessageW(window, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::size_t(length));
    return text;
}

// The closed box's and the items' heights a drop-down list of the control's own drawing has in
// that font, read once from a hidden one.
std::pair<LRESULT, LRESULT> OwnHeights(HWND window, HFONT font) {
    static std::map<HFONT, std::pair<LRESULT, LRESULT>> known;
    if (const auto it = known.find(font); it != known.end()) return it->second;
    HWND plain = CreateWindowExW(WS_EX_NOPARENTNOTIFY, L"COMBOBOX", L"",
                                 WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0, 100, 100,
                                 GetParent(window), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!plain) return {0, 0};
    SendMessageW(plain, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const std::pair<LRESULT, LRESULT> heights{SendMessageW(plain, CB_GETITEMHEIGHT, WPARAM(-1), 0),
                                              SendMessageW(plain, CB_GETITEMHEIGHT, 0, 0)};
    DestroyWindow(plain);
    return known[font] = heights;
}

// An owner-drawn list asks its heights once, before it has its font: they follow the font here.
void KeepOwnHeights(HWND window) {
    const auto [field, item] =
        OwnHeights(window, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    if (field > 0 && SendMessageW(window, CB_GETITEMHEIGHT, WPARAM(-1), 0) != field)
        SendMessageW(window, CB_SETITEMHEIGHT, WPARAM(-1), field);
    if (item > 0 && SendMessageW(window, CB_GETITEMHEIGHT, 0, 0) != item)
        SendMessageW(window, CB_SETITEMHEIGHT, 0, item);
}

std::optional<std::wstring> ChosenItem(HWND window, const TAccessibleTexts&) {
    const LRESULT chosen = SendMessageW(window, CB_GETCURSEL, 0, 0);
    return chosen < 0 ? std::wstring() : ItemText(window, chosen);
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
        const std::wstring text = ItemText(window, i);
        SIZE size{};
        if (GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size))
            widest = size.cx > widest ? size.cx : widest;
    }
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    const int wanted =
        int(widest) + 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL) + 8;
    if (wanted > box.right - box.left) SendMessageW(window, CB_SETDROPPEDWIDTH, WPARAM(wanted), 0);
}

} // namespace

HWND CreateDropDown(TComboBox&, const TNewChild& at) {
    HWND window = CreateChildWindow(at, 0, L"COMBOBOX", L"",
                                    WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST |
                                        CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    SubclassAccessible(window, kDropDownReading, {});
    return window;
}

void SyncDropDown(TComboBox& combo, HWND window) {
    const auto& items = combo.Items();
    bool same = SendMessageW(window, CB_GETCOUNT, 0, 0) == LRESULT(items.size());
    for (std::size_t i = 0; same && i < items.size(); ++i)
        same = ItemText(window, LRESULT(i)) == Widen(items[i]);
    if (!same) {
        SendMessageW(window, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : items)
            SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE: only the user's choice does.
    SendMessageW(window, CB_SETCURSEL, WPARAM(combo.ItemIndex()), 0);
    KeepOwnHeights(window);
    FitOpenList(window, items.size());
    KeepAccessibleTexts(window, {.name = Widen(combo.AccessibleName)});
}

void DropDownCommand(TComboBox& combo, HWND window, WORD code) {
    if (code != CBN_SELCHANGE) return;
    combo.UserSelected(int(SendMessageW(window, CB_GETCURSEL, 0, 0)));
}

void DrawDropDownItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT box = item.rcItem;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    if (item.itemAction == ODA_FOCUS) {
        DrawFocusRect(dc, &box);
        return;
    }
    // The closed box's text stands on the background colour the control gave the device
    // context, as the control's own text does (which also covers the box when disabled).
    const bool closed = (item.itemState & ODS_COMBOBOXEDIT) != 0;
    const bool chosen = (item.itemState & ODS_SELECTED) != 0;
    if (closed && !chosen) {
        const int mode = SetBkMode(dc, OPAQUE);
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
        SetBkMode(dc, mode);
    } else {
        FillRect(dc, &box, GetSysColorBrush(chosen ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    }
    if (item.itemID != UINT(-1)) {
        const std::wstring text = ItemText(item.hwndItem, LRESULT(item.itemID));
        const int before = SetBkMode(dc, TRANSPARENT);
        const COLORREF colour = SetTextColor(dc, GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT
                                                             : (item.itemState & ODS_DISABLED) != 0
                                                                 ? COLOR_GRAYTEXT
                                                                 : COLOR_WINDOWTEXT));
        // A pixel in, and in the closed box a pixel down, where the control puts its own text.
        RECT room{box.left + 1, box.top + (closed ? 1 : 0), box.right, box.bottom};
        DrawTextW(dc, text.c_str(), int(text.size()), &room,
                  DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        SetTextColor(dc, colour);
        SetBkMode(dc, before);
    }
    if (focused) DrawFocusRect(dc, &box);
}
