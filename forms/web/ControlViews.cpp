// Each kind of control's own part of its view.
#include "forms/StdCtrls.h"
#include "forms/web/WebBackend.h"
#include "forms/web/WebControls.h"

// Like the others here, called by TWebBackend::ControlView once the fields common to all controls
// are filled. They share one signature so that a single table can hold them, though only
// FieldLabelView needs the backend.
void ButtonView(const TButton& button, TWebControlView& view, const TWebBackend&) {
    view.kind = TWebControlView::TKind::Button;
    view.tabOrder = button.TabOrder;
    view.isDefault = button.Default;
    view.isCancel = button.Cancel;
}

void TextFieldView(const TEdit& edit, TWebControlView& view, const TWebBackend&) {
    view.kind = TWebControlView::TKind::Edit;
    view.tabOrder = edit.TabOrder;
    view.text = edit.Text();
    view.readOnly = edit.ReadOnly();
    view.multiLine = edit.MultiLine;
    view.problem = edit.Problem();
}

// forId stays 0 when the label names no control, or one the backend has no id for.
void FieldLabelView(const TLabel& label, TWebControlView& view, const TWebBackend& backend) {
    view.kind = TWebControlView::TKind::Label;
    view.forId = label.FocusControl ? backend.IdOf(*label.FocusControl) : 0;
}

void DropDownView(const TComboBox& combo, TWebControlView& view, const TWebBackend&) {
    view.kind = TWebControlView::TKind::ComboBox;
    view.tabOrder = combo.TabOrder;
    view.items = combo.Items();
    view.itemIndex = combo.ItemIndex();
}

void CheckBoxView(const TCheckBox& check, TWebControlView& view, const TWebBackend&) {
    view.kind = TWebControlView::TKind::CheckBox;
    view.tabOrder = check.TabOrder;
    view.checked = check.Checked();
}

void SliderView(const TTrackBar& bar, TWebControlView& view, const TWebBackend&) {
    view.kind = TWebControlView::TKind::Slider;
    view.tabOrder = bar.TabOrder;
    view.min = bar.Min();
    view.max = bar.Max();
    view.position = bar.Position();
    view.lineSize = bar.LineSize();
    view.pageSize = bar.PageSize();
    view.valueText = bar.ValueText();
}

// Sets no kind, because a view starts as Text.
void StaticTextView(const TStaticText& text, TWebControlView& view, const TWebBackend&) {
    view.tabOrder = text.TabOrder;
    // A height of -13 and one of 13 both give 13 pixels.
    view.fontHeight = text.Font.Height < 0 ? -text.Font.Height : text.Font.Height;
}

void PictureView(const TImage& image, TWebControlView& view, const TWebBackend&) {
    view.kind = TWebControlView::TKind::Image;
    // Indexed by the cursor's numeric value, so the order must follow that enumeration: 0 default,
    // 1 grab, 2 grabbing. A further cursor needs its name added here, or the index runs past the
    // end.
    static const char* const cursors[] = {"default", "grab", "grabbing"};
    view.cursor = cursors[int(image.Cursor())];
    view.note = image.Note();
    view.noteX = image.NoteX();
    view.noteY = image.NoteY();
    view.fullScreen = image.FullScreen();
}
