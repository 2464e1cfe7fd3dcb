// The clipboard: a copy of the picture as an image, and text such as a link.
#include "forms/qt/QtBackend.h"
#include "forms/qt/QtControls.h"

#include "graphics/Bitmap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QString>

void CopyImageToClipboard(const TBitmap& bitmap) {
    const QImage view(bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(),
                      int(bitmap.RowBytes()), QImage::Format_RGB888);
    // A copy: the clipboard keeps it after the picture changes.
    QGuiApplication::clipboard()->setImage(view.copy());
}

void TQtBackend::CopyText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
