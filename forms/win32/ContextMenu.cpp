// TPopupMenu with TrackPopupMenu, built when it opens; shortcuts shown after a tab, as Windows
// menus show them.
#include "forms/win32/Win32Controls.h"

#include "forms/Menus.h"

#include <string>

namespace {

// Items are numbered from 1 in the order ChoosableItems lists them; a submenu is destroyed with
// the menu it hangs from.
void AddItems(HMENU popup, const std::vector<TMenuItem*>& items, UINT& next) {
    for (TMenuItem* item : items) {
        const UINT state = item->IsEnabled() ? 0u : MF_GRAYED;
        if (!item->Items().empty()) {
            HMENU sub = CreatePopupMenu();
            AddItems(sub, item->Items(), next);
            AppendMenuW(popup, MF_POPUP | state, reinterpret_cast<UINT_PTR>(sub),
                        Widen(item->Caption).c_str());
            continue;
        }
        std::string text = item->Caption;
        if (!item->ShortCut.empty()) text += "\t" + item->ShortCut;
        AppendMenuW(popup, MF_STRING | state | (item->IsChecked() ? MF_CHECKED : 0u), next++,
                    Widen(text).c_str());
    }
}

} // namespace

void PopUpMenu(TPopupMenu& menu, HWND owner, POINT at) {
    HMENU popup = CreatePopupMenu();
    UINT next = 1;
    AddItems(popup, menu.Items(), next);
    const std::vector<TMenuItem*> items = ChoosableItems(menu.Items());
    // The choice comes back here rather than as WM_COMMAND, and runs once the menu is closed.
    const UINT chosen =
        UINT(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr));
    DestroyMenu(popup);
    if (chosen >= 1 && chosen <= items.size()) items[chosen - 1]->Click();
}

std::string ShortCutOf(WPARAM key) {
    if (GetKeyState(VK_MENU) & 0x8000) return {};
    if (!(GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_SHIFT) & 0x8000)) {
        if (key == VK_ESCAPE) return "Esc";
        if (key >= VK_F1 && key <= VK_F12) {
            std::string keys = "F";
            keys += std::to_string(key - VK_F1 + 1);
            return keys;
        }
    }
    if (!(GetKeyState(VK_CONTROL) & 0x8000)) return {};
    if (!((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) return {};
    std::string keys = "Ctrl+";
    if (GetKeyState(VK_SHIFT) & 0x8000) keys += "Shift+";
    return keys + char(key);
}
