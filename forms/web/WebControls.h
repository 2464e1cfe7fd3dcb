#pragma once
// What the page is told of each kind of control (ControlViews.cpp), beside what every control
// shows: its kind for the page's script, and the state of its own. The page's script makes and
// drives the elements themselves (web/controls).
#include "forms/FormsForward.h"

class TWebBackend;
struct TWebControlView;

// One kind of control's entry in the backend's table (WebBackend.cpp).
struct TWebKind {
    bool (*is)(const TControl&) = nullptr;
    // Null: a plain text, with nothing of its own.
    void (*view)(const TControl&, TWebControlView&, const TWebBackend&) = nullptr;
};

void ButtonView(const TButton& button, TWebControlView& view, const TWebBackend& backend);
void TextFieldView(const TEdit& edit, TWebControlView& view, const TWebBackend& backend);
void FieldLabelView(const TLabel& label, TWebControlView& view, const TWebBackend& backend);
void DropDownView(const TComboBox& combo, TWebControlView& view, const TWebBackend& backend);
void CheckBoxView(const TCheckBox& check, TWebControlView& view, const TWebBackend& backend);
void SliderView(const TTrackBar& bar, TWebControlView& view, const TWebBackend& backend);
void StaticTextView(const TStaticText& text, TWebControlView& view, const TWebBackend& backend);
void PictureView(const TImage& image, TWebControlView& view, const TWebBackend& backend);
