/*
 * Builds menus, finds their items and runs the chosen one. Both Add methods make the new item a
 * component of the menu or item it is added to, which frees it later, so items_ holds plain
 * pointers and must not delete them.
 */
#include "forms/Menus.h"

#include "forms/Application.h"

void TMenuItem::Click() {
    if (!IsEnabled()) return;
    TApplication::Current().HandleEvent([this] {
        if (OnClick) OnClick(this);
    });
}

TMenuItem* TMenuItem::Add(const std::string& caption, TNotifyEvent onClick) {
    auto* item = new TMenuItem(this);
    item->Caption = caption;
    item->OnClick = std::move(onClick);
    items_.push_back(item);
    return item;
}

// A submenu gives way to its own items, at any depth: A, then B holding C and D, then E gives A,
// C, D, E.
std::vector<TMenuItem*> ChoosableItems(const std::vector<TMenuItem*>& items) {
    std::vector<TMenuItem*> all;
    for (TMenuItem* item : items) {
        if (item->Items().empty()) {
            all.push_back(item);
            continue;
        }
        const std::vector<TMenuItem*> sub = ChoosableItems(item->Items());
        all.insert(all.end(), sub.begin(), sub.end());
    }
    return all;
}

TMenuItem* TPopupMenu::Add(const std::string& caption, const std::string& shortCut,
                           TNotifyEvent onClick) {
    auto* item = new TMenuItem(this);
    item->Caption = caption;
    item->ShortCut = shortCut;
    item->OnClick = std::move(onClick);
    items_.push_back(item);
    return item;
}

// Looks at this menu's direct items, not into submenus. The first match is returned even when
// disabled, so the caller tests IsEnabled. An empty shortcut is refused because it would equal the
// unset shortcut of an ordinary item.
TMenuItem* TPopupMenu::FindShortCut(const std::string& shortCut) const {
    for (TMenuItem* item : items_)
        if (!shortCut.empty() && (item->ShortCut == shortCut || item->AlsoShortCut == shortCut))
            return item;
    return nullptr;
}
