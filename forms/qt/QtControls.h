#pragma once
// The controls as Qt widgets, a file each kind: Build makes the widget and wires the user's input
// to the model; Sync shows the model's state. Only what the user did reaches the model's events:
// Qt's signals for the program's own changes are not listened to.
#include "forms/FormsForward.h"

#include <QFont>
#include <QWidget>

// One kind of control's entry in the backend's table (QtBackend.cpp).
struct TQtKind {
    bool (*is)(const TControl&) = nullptr;
    QWidget* (*build)(TControl&, QWidget* parent) = nullptr;
    // After the backend has placed the widget; null: nothing of its own to show.
    void (*sync)(TControl&, QWidget&) = nullptr;
    // The widget is a TPictureWidget: drawn again and described again after every event.
    bool picture = false;
};

// The design's font as Qt's: the platform's face at the design's pixel height.
QFont FontFor(const TControlFont& font);

QWidget* BuildButton(TButton& button, QWidget* parent);
void SyncButton(TButton& button, QWidget& widget);

QWidget* BuildTextField(TEdit& edit, QWidget* parent);
void SyncTextField(TEdit& edit, QWidget& widget);

QWidget* BuildFieldLabel(TLabel& label, QWidget* parent);
void SyncFieldLabel(TLabel& label, QWidget& widget);
// The label names its field and moves the focus there on its mnemonic.
void BindFieldLabel(QWidget& label, QWidget& field);

QWidget* BuildDropDown(TComboBox& combo, QWidget* parent);
void SyncDropDown(TComboBox& combo, QWidget& widget);

QWidget* BuildCheckBox(TCheckBox& check, QWidget* parent);
void SyncCheckBox(TCheckBox& check, QWidget& widget);

QWidget* BuildSlider(TTrackBar& bar, QWidget* parent);
void SyncSlider(TTrackBar& bar, QWidget& widget);

QWidget* BuildStaticText(TStaticText& text, QWidget* parent);
void SyncStaticText(TStaticText& text, QWidget& widget);

// TImage as a TPictureWidget (PictureWidget.cpp).
QWidget* BuildPicture(TImage& image, QWidget* parent);
void SyncPicture(TImage& image, QWidget& widget);

// Opens menu at a global position and runs the chosen item.
void PopUpMenu(TPopupMenu& menu, QWidget& owner, const QPoint& globalPos);

void CopyImageToClipboard(const TBitmap& bitmap);
// The platform's save dialog for a PNG; an empty string when cancelled.
QString AskSavePngPath(QWidget* parent, const QString& suggestedName);

// Starts (or restarts at its interval) or stops the timer's QTimer.
void SyncTimer(TTimer& timer, bool running);
