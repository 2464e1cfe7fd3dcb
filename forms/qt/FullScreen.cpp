// The picture over the whole screen, for a projector: a top-level view of the same image, shown
// full screen on the drawing window's screen, with the picture's pointer, keys and menu.
#include "forms/qt/PictureWidget.h"

#include "forms/StdCtrls.h"
#include "forms/qt/QtControls.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>

#include <cmath>

TPictureWidget::~TPictureWidget() {
    delete view_; // a top-level window of its own
}

void TPictureWidget::Repaint() {
    update();
    if (view_ && view_->isVisible()) {
        view_->update();
        view_->UpdateDescription();
    }
}

void TPictureWidget::SyncFullScreen() {
    if (fullScreen_) return;
    const bool wanted = image_.FullScreen();
    if (wanted == (view_ && view_->isVisible())) {
        if (view_) view_->SyncPointer();
        return;
    }
    if (!wanted) {
        view_->hide();
        // Back to the window, with the keyboard's focus on the picture.
        window()->activateWindow();
        setFocus();
        return;
    }
    if (!view_) {
        view_ = new TPictureWidget(image_, nullptr, true);
        view_->setAccessibleName(accessibleName().isEmpty() ? QStringLiteral("Picture")
                                                            : accessibleName());
    }
    view_->setWindowTitle(window()->windowTitle());
    // On the screen the drawing window is on: that is the one the class looks at.
    if (QScreen* screen = window()->screen()) {
        view_->setScreen(screen);
        view_->setGeometry(screen->geometry());
    }
    view_->showFullScreen();
    view_->raise();
    view_->activateWindow();
    view_->setFocus();
    view_->SyncPointer();
}

TScreenPlace TPictureWidget::Place() const {
    const qreal ratio = devicePixelRatioF();
    const int width = int(std::lround(this->width() * ratio));
    const int height = int(std::lround(this->height() * ratio));
    TBitmap& bitmap = *image_.Picture->Bitmap();
    if (!fullScreen_) return {0, 0, width, height};
    return FitOnScreen(bitmap.Width(), bitmap.Height(), width, height);
}

QPoint TPictureWidget::PictureAt(QPointF logical) const {
    // Logical pixels are picture pixels in the window: the picture fills it at every scale.
    if (!fullScreen_) return {int(std::floor(logical.x())), int(std::floor(logical.y()))};
    const qreal ratio = devicePixelRatioF();
    const TScreenPlace place = Place();
    TBitmap& bitmap = *image_.Picture->Bitmap();
    return {PicturePixelAt(int(std::floor(logical.x() * ratio)), place.left, place.width,
                           bitmap.Width()),
            PicturePixelAt(int(std::floor(logical.y() * ratio)), place.top, place.height,
                           bitmap.Height())};
}

void TPictureWidget::contextMenuEvent(QContextMenuEvent* event) {
    // In the window the form opens the menu; full screen, the view is its own window.
    if (!fullScreen_ || !image_.PopupMenu) return event->ignore();
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                  : mapToGlobal(QPoint(8, 8));
    PopUpMenu(*image_.PopupMenu, *this, at);
}

void TPictureWidget::closeEvent(QCloseEvent* event) {
    if (!fullScreen_) return QWidget::closeEvent(event);
    // Closed by the window manager (Alt+F4): back to the window, as Escape does.
    event->ignore();
    image_.UserLeftFullScreen();
}
