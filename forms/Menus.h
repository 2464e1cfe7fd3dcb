#pragma once
// Context menus: items with a caption ("&Copy picture": Alt+C's letter underlined), a shortcut
// ("Ctrl+C", as Qt writes key sequences), an enabled state and a click event. An item may be a
// check item (shown ticked while Checked), or a submenu of items of its own.
#include "forms/Controls.h"

#include <functional>
#include <string>
#include <vector>

class TMenuItem : public TComponent {
public:
    using TComponent::TComponent;
    std::string Caption;
    std::string ShortCut;
    // A second shortcut for the same item, not shown in the menu ("Ctrl+Y" beside "Ctrl+Shift+Z").
    std::string AlsoShortCut;
    bool Enabled = true;
    std::function<bool()> EnabledWhen; // where set, asked too each time the menu shows the item
    bool IsEnabled() const { return Enabled && (!EnabledWhen || EnabledWhen()); }
    bool CheckItem = false;
    std::function<bool()> Checked; // asked each time the menu shows the item
    bool IsChecked() const { return Checked && Checked(); }
    TNotifyEvent OnClick;
    // Chooses the item: OnClick runs under the application's exception guard, unless disabled.
    void Click();

    // A submenu's items; an item with items is a submenu and is not chosen itself.
    TMenuItem* Add(const std::string& caption, TNotifyEvent onClick);
    const std::vector<TMenuItem*>& Items() const { return items_; }

private:
    std::vector<TMenuItem*> items_;
};

// Every item that can be chosen, submenus' items in their place: the order the backends number
// them in.
std::vector<TMenuItem*> ChoosableItems(const std::vector<TMenuItem*>& items);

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
