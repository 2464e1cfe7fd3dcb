#include "Menus.h"

#include "Application.h"

void TMenuItem::Click() {
    if (!Enabled) return;
    TApplication::Current().HandleEvent([this] {
        if (OnClick) OnClick(this);
    });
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

TMenuItem* TPopupMenu::FindShortCut(const std::string& shortCut) const {
    for (TMenuItem* item : items_)
        if (!item->ShortCut.empty() && item->ShortCut == shortCut) return item;
    return nullptr;
}
