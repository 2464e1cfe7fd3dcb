// TEdit as a QLineEdit. A bad value is marked by a red frame, and its reason becomes the field's
// accessible description, which screen readers read with the field.
#include "QtControls.h"

#include "StdCtrls.h"

#include <QAccessible>
#include <QLineEdit>

QWidget* BuildTextField(TEdit& edit, QWidget* parent) {
    auto* line = new QLineEdit(parent);
    // textEdited, not textChanged: only typing, pasting and cutting are the user's.
    QObject::connect(line, &QLineEdit::textEdited,
                     [&edit](const QString& text) { edit.UserEdited(text.toStdString()); });
    return line;
}

void SyncTextField(TEdit& edit, QWidget& widget) {
    auto& line = static_cast<QLineEdit&>(widget);
    const QString text = QString::fromStdString(edit.Text());
    if (line.text() != text) {
        line.setText(text);
        line.setCursorPosition(0);
    }
    line.setReadOnly(edit.ReadOnly());
    const QString problem = QString::fromStdString(edit.Problem());
    if (line.accessibleDescription() != problem) {
        line.setAccessibleDescription(problem);
        line.setStyleSheet(problem.isEmpty() ? QString()
                                             : QStringLiteral("QLineEdit { border: 2px solid "
                                                              "#c00000; }"));
        QAccessibleEvent event(&line, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}
