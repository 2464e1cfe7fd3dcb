// TButton as a QPushButton. Escape presses a cancel button wherever the focus is on its window.
#include "forms/qt/QtControls.h"

#include "forms/StdCtrls.h"

#include <QPushButton>
#include <QShortcut>

QWidget* BuildButton(TButton& button, QWidget* parent) {
    auto* push = new QPushButton(parent);
    push->setAutoDefault(true); // Enter presses the focused button, as Space does
    push->setDefault(button.Default);
    push->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(push, &QPushButton::clicked, [&button] { button.Click(); });
    if (button.Cancel) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), parent->window());
        QObject::connect(escape, &QShortcut::activated, [&button] { button.Click(); });
    }
    return push;
}

void SyncButton(TButton& button, QWidget& widget) {
    static_cast<QPushButton&>(widget).setText(QString::fromStdString(button.Caption()));
}
