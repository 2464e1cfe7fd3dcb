// TTrackBar as a horizontal QSlider. Its position's words reach screen readers as the slider's
// accessible description, and an accessible value change tells them it moved.
#include "forms/qt/QtControls.h"

#include "forms/StdCtrls.h"

#include <QAccessible>
#include <QSlider>

QWidget* BuildSlider(TTrackBar& bar, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setTickPosition(QSlider::TicksBelow);
    // actionTriggered, not valueChanged: only the user's keys, clicks and drags, and the value
    // they lead to, which Qt sets just after.
    QObject::connect(slider, &QSlider::actionTriggered,
                     [&bar, slider](int) { bar.UserMoved(slider->sliderPosition()); });
    return slider;
}

void SyncSlider(TTrackBar& bar, QWidget& widget) {
    auto& slider = static_cast<QSlider&>(widget);
    const QSignalBlocker quiet(slider);
    if (slider.minimum() != bar.Min() || slider.maximum() != bar.Max())
        slider.setRange(bar.Min(), bar.Max());
    slider.setSingleStep(bar.LineSize());
    slider.setPageStep(bar.PageSize());
    // A tick every page: 24 across a turn, 10 across a factor's range.
    slider.setTickInterval(bar.PageSize());
    const QString words = QString::fromStdString(bar.ValueText());
    if (slider.value() != bar.Position() || slider.accessibleDescription() != words) {
        slider.setValue(bar.Position());
        slider.setAccessibleDescription(words);
        QAccessibleValueChangeEvent event(&slider, bar.Position());
        QAccessible::updateAccessibility(&event);
    }
}
