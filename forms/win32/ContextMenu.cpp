// TPopupMenu with TrackPopupMenu, built when it opens; shortcuts shown after a tab, as Windows
// menus show them.
#include "Win32Controls.h"

#include "Menus.h"

#include <string>

void PopUpMenu(TPopupMenu& menu, HWND owner, POINT at) {
    HMENU popup = CreatePopupMenu();
    const auto& items = menu.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string text = items[i]->Caption;
        if (!items[i]->ShortCut.empty()) text += "\t" + items[i]->ShortCut;
        AppendMenuW(popup, MF_STRING | (items[i]->Enabled ? 0u : MF_GRAYED), i + 1,
                    Widen(text).c_str());
    }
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
