// TComboBox as a non-editable QComboBox.
#include "forms/qt/QtControls.h"

#include "forms/StdCtrls.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// A chosen item longer than the closed list's field ends in an ellipsis, as the platform's own
// lists do, rather than being cut off mid-word; the open list and screen readers have it whole.
class TDropDown : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        // The label is drawn a pixel in from either side of the field.
        const int room =
            style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
                .width() -
            2;
        option.currentText =
            option.fontMetrics.elidedText(option.currentText, Qt::ElideRight, room);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

} // namespace

QWidget* BuildDropDown(TComboBox& combo, QWidget* parent) {
    auto* box = new TDropDown(parent);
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
