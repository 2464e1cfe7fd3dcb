// The clipboard: a copy of the picture as an image.
#include "forms/qt/QtControls.h"

#include "graphics/Bitmap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

void CopyImageToClipboard(const TBitmap& bitmap) {
    const QImage view(bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(),
                      int(bitmap.RowBytes()), QImage::Format_RGB888);
    // A copy: the clipboard keeps it after the picture changes.
    QGuiApplication::clipboard()->setImage(view.copy());
}
