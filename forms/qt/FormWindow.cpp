#include "forms/qt/FormWindow.h"

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/StartupTrace.h"
#include "forms/qt/QtControls.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>

TFormWindow::TFormWindow(TForm& form) : form_(form) {}

void TFormWindow::closeEvent(QCloseEvent* event) {
    // The form hides itself or ends the application; Qt must not close anything on its own.
    event->ignore();
    TApplication::Current().HandleEvent([this] { form_.Close(); });
}

// A right click anywhere on the form, or the Menu key, reaches here when no control took it.
void TFormWindow::contextMenuEvent(QContextMenuEvent* event) {
    TPopupMenu* menu = form_.ContextMenu();
    if (!menu) return event->ignore();
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                  : mapToGlobal(QPoint(8, 8));
    PopUpMenu(*menu, *this, at);
}

// Keys the focused control left alone: Shift+F10 opens the context menu, and the form's
// shortcuts run their items. In a text field Ctrl+C stays the field's own.
void TFormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        if (TPopupMenu* menu = form_.ContextMenu())
            return PopUpMenu(*menu, *this, mapToGlobal(QPoint(8, 8)));
    }
    const QString keys = QKeySequence(event->keyCombination()).toString(QKeySequence::PortableText);
    if (!form_.PressShortCut(keys.toStdString())) QWidget::keyPressEvent(event);
}

void TFormWindow::paintEvent(QPaintEvent* event) {
    if (!painted_) {
        painted_ = true;
        StartupStep(("window painted: " + windowTitle().toStdString()).c_str());
    }
    QWidget::paintEvent(event);
}
