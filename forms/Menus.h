#pragma once
// Context menus: items with a caption ("&Copy picture": Alt+C's letter underlined), a shortcut
// ("Ctrl+C", as Qt writes key sequences), an enabled state and a click event.
#include "Controls.h"

#include <string>
#include <vector>

class TMenuItem : public TComponent {
public:
    using TComponent::TComponent;
    std::string Caption;
    std::string ShortCut;
    bool Enabled = true;
    TNotifyEvent OnClick;
    // Chooses the item: OnClick runs under the application's exception guard, unless disabled.
    void Click();
};

class TPopupMenu : public TComponent {
public:
    using TComponent::TComponent;
    TMenuItem* Add(const std::string& caption, const std::string& shortCut, TNotifyEvent onClick);
    const std::vector<TMenuItem*>& Items() const { return items_; }
    // The item whose shortcut this is (as ShortCut spells it), or null.
    TMenuItem* FindShortCut(const std::string& shortCut) const;

private:
    std::vector<TMenuItem*> items_;
};
