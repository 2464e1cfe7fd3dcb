#include "StdCtrls.h"

#include "Application.h"

void TButton::Click() {
    TApplication::Current().HandleEvent([this] {
        if (OnClick) OnClick(this);
    });
}

void TEdit::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Changed();
}

void TEdit::UserEdited(const std::string& text) {
    if (readOnly_ || !Enabled()) return;
    // The screen already shows what was typed; only the model follows.
    text_ = text;
    TApplication::Current().HandleEvent([this] {
        if (OnChange) OnChange(this);
    });
}

void TEdit::SetReadOnly(bool readOnly) {
    if (readOnly == readOnly_) return;
    readOnly_ = readOnly;
    Changed();
}

void TEdit::SetProblem(const std::string& problem) {
    if (problem == problem_) return;
    problem_ = problem;
    Changed();
}

void TComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    if (itemIndex_ >= int(items_.size())) itemIndex_ = -1;
    Changed();
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= int(items_.size())) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Changed();
}

void TComboBox::UserSelected(int index) {
    if (!Enabled() || index < 0 || index >= int(items_.size())) return;
    itemIndex_ = index;
    TApplication::Current().HandleEvent([this] {
        if (OnChange) OnChange(this);
    });
}

void TCheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Changed();
}

void TCheckBox::UserToggled(bool checked) {
    if (!Enabled()) return;
    checked_ = checked;
    TApplication::Current().HandleEvent([this] {
        if (OnClick) OnClick(this);
    });
}

TBitmap* TPicture::Bitmap() {
    if (!bitmap_) bitmap_ = std::make_unique<TBitmap>();
    return bitmap_.get();
}
