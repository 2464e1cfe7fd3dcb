// TButton as a QPushButton. Escape presses a cancel button wherever the focus is on its window,
// unless the focused control takes the key for itself.
#include "forms/qt/QtControls.h"

#include "forms/StdCtrls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Escape that no control of the window took for itself (an open list closes on it, and no more)
// reaches the window, as in a dialog, and presses the cancel button.
class TEscapePress : public QObject {
public:
    TEscapePress(QWidget* window, TButton& button) : QObject(window), button_(button) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        button_.Click();
        return true;
    }

private:
    TButton& button_;
};

} // namespace

QWidget* BuildButton(TButton& button, QWidget* parent) {
    auto* push = new QPushButton(parent);
    push->setAutoDefault(true); // Enter presses the focused button, as Space does
    push->setDefault(button.Default);
    push->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(push, &QPushButton::clicked, [&button] { button.Click(); });
    if (button.Cancel) new TEscapePress(parent->window(), button);
    return push;
}

void SyncButton(TButton& button, QWidget& widget) {
    static_cast<QPushButton&>(widget).setText(QString::fromStdString(button.Caption()));
}
