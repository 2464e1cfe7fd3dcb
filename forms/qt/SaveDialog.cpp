// The save dialog: Qt's own, asking before it overwrites, with .png added to a bare name.
#include "forms/qt/QtControls.h"
#include "i18n/Translation.h"

#include <QFileDialog>

QString AskSavePngPath(QWidget* parent, const QString& suggestedName) {
    QFileDialog dialog(parent, QString::fromUtf8(_("Save picture as")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromUtf8(_("PNG pictures (*.png)")));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}
