#include "PictureWidget.h"

#include "StdCtrls.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

TPictureWidget::TPictureWidget(TImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateDescription();
}

void TPictureWidget::UpdateDescription() {
    if (!image_.Describe) return;
    const QString text = QString::fromStdString(image_.Describe());
    if (text != accessibleDescription()) setAccessibleDescription(text);
}

void TPictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    TBitmap& bitmap = *image_.Picture->Bitmap();
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0) return;
    const QImage picture(bitmap.Data(), bitmap.Width(), bitmap.Height(), int(bitmap.RowBytes()),
                         QImage::Format_RGB888);
    const qreal ratio = devicePixelRatioF();
    const qreal whole = std::max<qreal>(1, std::floor(ratio));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(0, 0, bitmap.Width() * whole / ratio, bitmap.Height() * whole / ratio),
                      picture);
}
