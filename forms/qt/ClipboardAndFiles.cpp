// The clipboard and the save dialog.
#include "QtControls.h"

#include "Bitmap.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>

void CopyImageToClipboard(const TBitmap& bitmap) {
    // The view borrows the bitmap's bytes without copying them; the row length is passed because
    // QImage would otherwise assume rows padded to four bytes.
    const QImage view(bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(),
                      int(bitmap.RowBytes()), QImage::Format_RGB888);
    // A copy: the clipboard keeps it after the picture changes.
    QGuiApplication::clipboard()->setImage(view.copy());
}

// Returns an empty string when the user cancels, so the caller must check before writing. A name
// typed without an extension gets one: "sketch" becomes "sketch.png".
QString AskSavePngPath(QWidget* parent, const QString& suggestedName) {
    QFileDialog dialog(parent, QStringLiteral("Save picture as"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PNG pictures (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}
