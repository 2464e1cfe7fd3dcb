#include "FormWindow.h"

#include "Application.h"

#include <QCloseEvent>

TFormWindow::TFormWindow(TForm& form) : form_(form) {}

void TFormWindow::closeEvent(QCloseEvent* event) {
    // The form hides itself or ends the application; Qt must not close anything on its own.
    event->ignore();
    TApplication::Current().HandleEvent([this] { form_.Close(); });
}
