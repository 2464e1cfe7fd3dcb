// The picture's pointer and keys, handed to the model in picture pixels, and what the model shows
// back: the cursor and a note beside the pointer, over the picture but never in it.
#include "forms/qt/PictureWidget.h"

#include "forms/StdCtrls.h"
#include "forms/qt/QtControls.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// Packs modifiers and held buttons into one set of flags. Qt leaves the button just released out
// of buttons(), so a release arrives without its own flag, while a press includes it.
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
    if (modifiers & Qt::AltModifier) shift |= ssAlt;
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}

// Adds what kind of pointer it was; a mouse sets neither flag.
TShiftState ShiftOf(const QSinglePointEvent& event) {
    TShiftState shift = ShiftOf(event.modifiers(), event.buttons());
    if (event.pointerType() == QPointingDevice::PointerType::Finger) shift |= ssTouch;
    if (event.pointerType() == QPointingDevice::PointerType::Pen) shift |= ssPen;
    return shift;
}

// Empty for buttons the model has no name for, such as back and forward; the callers then leave
// the event to QWidget.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::mbLeft;
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return std::nullopt;
    }
}

// The keys the picture's handlers know, named as shortcuts are.
std::string KeyName(const QKeyEvent& event) {
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    // With Ctrl, Alt or Meta held the key has no picture name, so Ctrl+Left stays free for the
    // form's shortcuts.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    std::string name;
    switch (event.key()) {
    case Qt::Key_Tab:
        name = "Tab";
        break;
    case Qt::Key_Backtab:
        // Qt reports Shift+Tab as a key of its own, with Shift still held; returning here keeps
        // the prefix from being added twice.
        return "Shift+Tab";
    case Qt::Key_Left:
        name = "Left";
        break;
    case Qt::Key_Right:
        name = "Right";
        break;
    case Qt::Key_Up:
        name = "Up";
        break;
    case Qt::Key_Down:
        name = "Down";
        break;
    case Qt::Key_Escape:
        name = "Esc";
        break;
    default:
        return {};
    }
    return shift ? "Shift+" + name : name;
}

} // namespace

// The same press is spelled twice for the model: as the picture's handlers name it, which may be
// empty, and as a shortcut in Qt's portable text. True means the key was used up.
bool TPictureWidget::FullScreenKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier) {
        if (!image_.PopupMenu) return false;
        PopUpMenu(*image_.PopupMenu, *this, mapToGlobal(QPoint(8, 8)));
        return true;
    }
    const QString keys = QKeySequence(event.keyCombination()).toString(QKeySequence::PortableText);
    return image_.UserFullScreenKeyDown(KeyName(event), keys.toStdString());
}

// Tab has to be caught here because QWidget::event uses it to move the focus before keyPressEvent
// would see it. When the picture's handlers decline it, the base class moves the focus as usual.
bool TPictureWidget::event(QEvent* event) {
    // Full screen, every key is the picture's, its form's shortcuts' or Escape's: there is no
    // other control to go to.
    if (fullScreen_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (FullScreenKey(*key)) {
            key->accept();
            return true;
        }
    }
    // Tab goes through the picture's handles before it leaves the picture.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            image_.UserKeyDown(KeyName(*key))) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TPictureWidget::mousePressEvent(QMouseEvent* event) {
    const std::optional<TMouseButton> button = ButtonOf(event->button());
    if (!button) return QWidget::mousePressEvent(event);
    const QPoint at = PictureAt(event->position());
    image_.UserMouseDown(*button, ShiftOf(*event), at.x(), at.y());
}

void TPictureWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = PictureAt(event->position());
    image_.UserMouseMove(ShiftOf(*event), at.x(), at.y());
}

void TPictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<TMouseButton> button = ButtonOf(event->button());
    if (!button) return QWidget::mouseReleaseEvent(event);
    const QPoint at = PictureAt(event->position());
    image_.UserMouseUp(*button, ShiftOf(*event), at.x(), at.y());
}

// The wheel delta is in Qt's units, eighths of a degree, so one notch of a common mouse wheel is
// 120 or -120.
void TPictureWidget::wheelEvent(QWheelEvent* event) {
    const QPoint at = PictureAt(event->position());
    image_.UserMouseWheel(ShiftOf(event->modifiers(), event->buttons()), event->angleDelta().y(),
                          at.x(), at.y());
}

void TPictureWidget::keyPressEvent(QKeyEvent* event) {
    const std::string name = KeyName(*event);
    // QWidget ignores a key it is passed, which sends it up to the form's window, where the
    // shortcuts are looked up.
    if (name.empty() || !image_.UserKeyDown(name)) QWidget::keyPressEvent(event);
}

// Brings the widget's cursor and note in line with the model; it can be called repeatedly, since
// the note's label is made once, on first need, and afterwards only hidden, moved or shown.
void TPictureWidget::SyncPointer() {
    switch (image_.Cursor()) {
    case TCursor::crDefault:
        unsetCursor();
        break;
    case TCursor::crHandPoint:
        setCursor(Qt::OpenHandCursor);
        break;
    case TCursor::crDrag:
        setCursor(Qt::ClosedHandCursor);
        break;
    }
    if (image_.Note().empty()) {
        if (note_) note_->hide();
        return;
    }
    if (!note_) {
        note_ = new QLabel(this);
        // The label lies over the picture, often near the pointer, and must not take the presses
        // and moves meant for what is under it.
        note_->setAttribute(Qt::WA_TransparentForMouseEvents);
        note_->setStyleSheet("QLabel { background: #ffffe1; color: black; border: 1px solid "
                             "#767676; padding: 1px 3px; }");
    }
    note_->setText(QString::fromStdString(image_.Note()));
    // The size has to follow the new text before the clamping below uses the label's width and
    // height.
    note_->adjustSize();
    // Beside the point, kept inside the picture (on the full screen, where the picture lies).
    const qreal ratio = devicePixelRatioF();
    // Place() answers in device pixels but widgets are moved in logical ones, hence the divisions
    // by the ratio.
    const TScreenPlace place = Place();
    TBitmap& bitmap = *image_.Picture->Bitmap();
    // At least 1, because both are divisors below.
    const int w = std::max(1, bitmap.Width()), h = std::max(1, bitmap.Height());
    const int left = int(place.left / ratio), top = int(place.top / ratio);
    const int right = int((place.left + place.width) / ratio);
    const int bottom = int((place.top + place.height) / ratio);
    // Scales the note's picture position to the widget. With a ratio of 1.5, a place 1440 wide
    // starting at 240 and a bitmap 640 wide, left is 160 and right 1120; NoteX 320 lands at 160 +
    // 320 * 960 / 640 = 640. NoteX 620 would land at 1090, but a label 100 wide is held at 1020.
    // The inner max keeps the upper bound from falling below the lower one when the label is wider
    // than the picture, which std::clamp does not allow.
    const int x = std::clamp(int(left + image_.NoteX() * (place.width / ratio) / w), left,
                             std::max(left, right - note_->width()));
    const int y = std::clamp(int(top + image_.NoteY() * (place.height / ratio) / h), top,
                             std::max(top, bottom - note_->height()));
    note_->move(x, y);
    note_->show();
    note_->raise();
}
