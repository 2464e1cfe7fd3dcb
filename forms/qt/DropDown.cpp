// TComboBox as a non-editable QComboBox.
#include "forms/qt/QtControls.h"

#include "forms/StdCtrls.h"

#include <QComboBox>
#include <QSignalBlocker>

QWidget* BuildDropDown(TComboBox& combo, QWidget* parent) {
    auto* box = new QComboBox(parent);
    // activated, not currentIndexChanged: only the user's choice.
    QObject::connect(box, &QComboBox::activated,
                     [&combo](int index) { combo.UserSelected(index); });
    return box;
}

void SyncDropDown(TComboBox& combo, QWidget& widget) {
    auto& box = static_cast<QComboBox&>(widget);
    QStringList items;
    for (const std::string& item : combo.Items())
        items << QString::fromStdString(item);
    QStringList shown;
    for (int i = 0; i < box.count(); ++i)
        shown << box.itemText(i);
    if (shown != items) {
        box.clear();
        box.addItems(items);
    }
    box.setCurrentIndex(combo.ItemIndex());
}
