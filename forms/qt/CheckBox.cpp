// TCheckBox as a QCheckBox.
#include "forms/qt/QtControls.h"

#include "forms/StdCtrls.h"

#include <QCheckBox>

QWidget* BuildCheckBox(TCheckBox& check, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    // clicked, not toggled: only the user's change.
    QObject::connect(box, &QCheckBox::clicked, [&check](bool on) { check.UserToggled(on); });
    return box;
}

void SyncCheckBox(TCheckBox& check, QWidget& widget) {
    auto& box = static_cast<QCheckBox&>(widget);
    box.setText(QString::fromStdString(check.Caption()));
    box.setChecked(check.Checked());
}
