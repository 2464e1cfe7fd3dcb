// TPopupMenu as a QMenu, built when it opens so that it shows the items as they are now.
#include "QtControls.h"

#include "Form.h"
#include "Menus.h"

#include <QMenu>

#include <map>

void PopUpMenu(TPopupMenu& menu, QWidget& owner, const QPoint& globalPos) {
    QMenu popup(&owner);
    std::map<QAction*, TMenuItem*> items;
    for (TMenuItem* item : menu.Items()) {
        QAction* action = popup.addAction(QString::fromStdString(item->Caption));
        // Shown beside the caption; the form answers the keys itself (TFormWindow).
        action->setShortcut(QKeySequence(QString::fromStdString(item->ShortCut)));
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(item->Enabled);
        items[action] = item;
    }
    // Chosen after the menu has closed, so that a dialog the item opens is not under it.
    if (QAction* chosen = popup.exec(globalPos)) items.at(chosen)->Click();
}
