#pragma once
// The dialog controls as Qt widgets, one file each: Build makes the widget and wires the user's
// input to the model; Sync shows the model's state. Only what the user did reaches the model's
// events: Qt's signals for the program's own changes are not listened to.
#include <QWidget>

class TEdit;
class TLabel;
class TComboBox;
class TCheckBox;
class TPopupMenu;
class TForm;
class TBitmap;
class TTimer;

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

// Opens menu at a global position and runs the chosen item.
void PopUpMenu(TPopupMenu& menu, QWidget& owner, const QPoint& globalPos);

void CopyImageToClipboard(const TBitmap& bitmap);
// The platform's save dialog for a PNG; an empty string when cancelled.
QString AskSavePngPath(QWidget* parent, const QString& suggestedName);

// Starts (or restarts at its interval) or stops the timer's QTimer.
void SyncTimer(TTimer& timer, bool running);
