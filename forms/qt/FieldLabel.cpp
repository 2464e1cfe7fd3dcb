// TLabel as a QLabel. With a buddy its "&" marks the mnemonic, and Qt names the field after it.
#include "forms/qt/QtControls.h"

#include "forms/StdCtrls.h"

#include <QAccessible>
#include <QLabel>

QWidget* BuildFieldLabel(TLabel& label, QWidget* parent) {
    auto* text = new QLabel(parent);
    // A label of several lines reads from its top, as the other platforms show it.
    const bool lines = label.Height() > 20;
    text->setWordWrap(lines);
    if (lines) text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return text;
}

void SyncFieldLabel(TLabel& label, QWidget& widget) {
    auto& text = static_cast<QLabel&>(widget);
    const QString caption = QString::fromStdString(label.Caption());
    if (text.text() == caption) return;
    text.setText(caption);
    // A label without a field (the problem line) is heard when it changes.
    if (!label.FocusControl && !caption.isEmpty()) {
        QAccessibleEvent event(&text, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

void BindFieldLabel(QWidget& label, QWidget& field) {
    static_cast<QLabel&>(label).setBuddy(&field);
}
