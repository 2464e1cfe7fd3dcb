// TStaticText as a QLabel in its own font.
#include "forms/qt/QtControls.h"

#include "forms/StdCtrls.h"

#include <QLabel>

QWidget* BuildStaticText(TStaticText& text, QWidget* parent) {
    auto* shown = new QLabel(parent);
    shown->setFont(FontFor(text.Font));
    return shown;
}

void SyncStaticText(TStaticText& text, QWidget& widget) {
    static_cast<QLabel&>(widget).setText(QString::fromStdString(text.Caption()));
}
