// TPopupMenu as a QMenu, built when it opens so that it shows the items as they are now.
#include "forms/qt/QtControls.h"

#include "forms/Form.h"
#include "forms/Menus.h"

#include <QMenu>

#include <map>

namespace {

void AddItems(QMenu& popup, const std::vector<TMenuItem*>& items,
              std::map<QAction*, TMenuItem*>& chosen) {
    for (TMenuItem* item : items) {
        if (!item->Items().empty()) {
            QMenu* sub = popup.addMenu(QString::fromStdString(item->Caption));
            sub->setEnabled(item->IsEnabled());
            AddItems(*sub, item->Items(), chosen);
            continue;
        }
        QAction* action = popup.addAction(QString::fromStdString(item->Caption));
        // Shown beside the caption; the form answers the keys itself (TFormWindow).
        action->setShortcut(QKeySequence(QString::fromStdString(item->ShortCut)));
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(item->IsEnabled());
        action->setCheckable(item->CheckItem);
        action->setChecked(item->IsChecked());
        chosen[action] = item;
    }
}

} // namespace

void PopUpMenu(TPopupMenu& menu, QWidget& owner, const QPoint& globalPos) {
    QMenu popup(&owner);
    std::map<QAction*, TMenuItem*> items;
    AddItems(popup, menu.Items(), items);
    // Chosen after the menu has closed, so that a dialog the item opens is not under it.
    if (QAction* chosen = popup.exec(globalPos)) items.at(chosen)->Click();
}
