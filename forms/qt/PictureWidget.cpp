#include "forms/qt/PictureWidget.h"

#include "forms/StartupTrace.h"
#include "forms/StdCtrls.h"
#include "forms/qt/QtControls.h"
#include "graphics/NearestScale.h"

#include <QImage>
#include <QPainter>

#include <cmath>

TPictureWidget::TPictureWidget(TImage& image, QWidget* parent, bool fullScreen)
    : QWidget(parent), image_(image), fullScreen_(fullScreen) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Hovering shows the grab hand over what can be grabbed; Tab reaches the handles.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    UpdateDescription();
}

QWidget* BuildPicture(TImage& image, QWidget* parent) {
    return new TPictureWidget(image, parent);
}

void SyncPicture(TImage&, QWidget& widget) {
    auto& picture = static_cast<TPictureWidget&>(widget);
    picture.SyncPointer();
    picture.SyncFullScreen();
}

void TPictureWidget::UpdateDescription() {
    if (!image_.Describe) return;
    const QString text = QString::fromStdString(image_.Describe());
    if (text != accessibleDescription()) setAccessibleDescription(text);
}

void TPictureWidget::paintEvent(QPaintEvent*) {
    if (!painted_ && !fullScreen_) {
        painted_ = true;
        StartupStep("picture painted");
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    TBitmap& bitmap = *image_.Picture->Bitmap();
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0) return;
    const QImage picture(bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(),
                         int(bitmap.RowBytes()), QImage::Format_RGB888);
    const qreal ratio = devicePixelRatioF();
    if (fullScreen_) {
        // The screen's device pixels, the picture as large as it fits in their middle.
        const TScreenPlace place = Place();
        const QSize size(place.width, place.height);
        painter.fillRect(rect(), Qt::black);
        if (size.isEmpty()) return;
        if (scaled_.size() != size) scaled_ = QImage(size, QImage::Format_RGB888);
        ScaleNearest(bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(), bitmap.RowBytes(),
                     scaled_.bits(), size.width(), size.height(),
                     std::size_t(scaled_.bytesPerLine()));
        scaled_.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(place.left / ratio, place.top / ratio), scaled_);
        return;
    }
    if (ratio == 1) {
        painter.drawImage(QPointF(0, 0), picture);
        return;
    }
    // Scaled here, by nearest neighbour over the whole device area, and then put on the screen
    // pixel for pixel: the platform's own scaling may smooth, or leave a band at a fractional
    // ratio.
    const auto device = [ratio](int logical) { return int(std::ceil(logical * ratio - 1e-6)); };
    const QSize size(device(bitmap.Width()), device(bitmap.Height()));
    if (scaled_.size() != size) scaled_ = QImage(size, QImage::Format_RGB888);
    ScaleNearest(bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(), bitmap.RowBytes(),
                 scaled_.bits(), size.width(), size.height(), std::size_t(scaled_.bytesPerLine()));
    scaled_.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), scaled_);
}
