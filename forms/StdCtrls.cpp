/*
 * Holds the state of the standard controls and keeps apart the two ways it changes. A setter
 * compares, stores and calls Changed, so that the backend can follow, and raises no event. Typing,
 * selecting, toggling or moving a slider comes in through a User method, which updates the model
 * and runs the program's handler through HandleEvent without calling Changed. Pointer and key
 * input on a picture reaches its handlers through the same guard.
 */
#include "forms/StdCtrls.h"

#include "forms/Application.h"

#include <algorithm>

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
    // The selection is kept by position, not by text. With index 4 and a new list of three items
    // it becomes -1, no selection; index 1 stays and now names the new second item. OnChange is
    // not raised.
    if (itemIndex_ >= int(items_.size())) itemIndex_ = -1;
    Changed();
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= int(items_.size())) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Changed();
}

// Choosing the entry that is already selected still raises OnChange, unlike SetItemIndex, which
// ignores an unchanged index.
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

void TTrackBar::SetRange(int min, int max) {
    // std::clamp needs min no greater than max, so a reversed range shrinks to the single value
    // min. The position follows the range: at 25, a new range of 0 to 10 moves it to 10.
    if (max < min) max = min;
    const int position = std::clamp(position_, min, max);
    if (min == min_ && max == max_ && position == position_) return;
    min_ = min;
    max_ = max;
    position_ = position;
    Changed();
}

void TTrackBar::SetPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position == position_) return;
    position_ = position;
    Changed();
}

void TTrackBar::SetSteps(int lineSize, int pageSize) {
    if (lineSize == lineSize_ && pageSize == pageSize_) return;
    // Steps are at least 1, so an arrow or page key can neither stand still nor run backwards.
    lineSize_ = std::max(1, lineSize);
    pageSize_ = std::max(1, pageSize);
    Changed();
}

void TTrackBar::SetValueText(const std::string& text) {
    if (text == valueText_) return;
    valueText_ = text;
    Changed();
}

// Clamped before the comparison, so pushing on past the end of the range raises no further
// OnChange.
void TTrackBar::UserMoved(int position) {
    if (!Enabled()) return;
    position = std::clamp(position, min_, max_);
    if (position == position_) return;
    position_ = position;
    TApplication::Current().HandleEvent([this] {
        if (OnChange) OnChange(this);
    });
}

bool TTrackBar::UserKeyDown(const std::string& key) {
    // Worked out wide, so that no step runs past an int's range.
    const long long at = position_;
    // Stays wide until it has been clamped to the range, which makes the conversion back to int
    // exact. At 95 with a page of 10 and a maximum of 100, PageUp works out 105 and moves to 100.
    long long to = 0;
    if (key == "Left" || key == "Down")
        to = at - lineSize_;
    else if (key == "Right" || key == "Up")
        to = at + lineSize_;
    else if (key == "PageDown")
        to = at - pageSize_;
    else if (key == "PageUp")
        to = at + pageSize_;
    else if (key == "Home")
        to = min_;
    else if (key == "End")
        to = max_;
    else
        return false;
    UserMoved(int(std::clamp<long long>(to, min_, max_)));
    // A key the slider knows counts as taken even when the position could not move.
    return true;
}

// Made on first use and kept, so later calls return the same bitmap. The picture owns it; callers
// must not delete it.
TBitmap* TPicture::Bitmap() {
    if (!bitmap_) bitmap_ = std::make_unique<TBitmap>();
    return bitmap_.get();
}

void TImage::UserMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (!Enabled()) return;
    // Set before the handler runs, so that the matching release is let through even if the handler
    // fails.
    held_ = true;
    TApplication::Current().HandleEvent([&] {
        if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
    });
}

void TImage::UserMouseMove(TShiftState shift, int x, int y) {
    if (!Enabled()) return;
    TApplication::Current().HandleEvent([&] {
        if (OnMouseMove) OnMouseMove(this, shift, x, y);
    });
}

void TImage::UserMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // An up without its down (the press began elsewhere) is not the picture's.
    if (!held_) return;
    // Enabled is not asked here: a press begun while the picture was enabled still gets its
    // release if the picture was disabled meanwhile, so a drag can finish.
    held_ = false;
    TApplication::Current().HandleEvent([&] {
        if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
    });
}

void TImage::UserMouseWheel(TShiftState shift, int wheelDelta, int x, int y) {
    if (!Enabled()) return;
    TApplication::Current().HandleEvent([&] {
        if (OnMouseWheel) OnMouseWheel(this, shift, wheelDelta, x, y);
    });
}

bool TImage::UserKeyDown(const std::string& key) {
    if (!Enabled() || !OnKeyDown) return false;
    // Stays false when the handler throws or when a halt keeps it from running, so the key then
    // counts as not taken.
    bool taken = false;
    TApplication::Current().HandleEvent([&] { taken = OnKeyDown(this, key); });
    return taken;
}

void TImage::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    Changed();
}

void TImage::SetNote(const std::string& note, int x, int y) {
    // An empty note has no place, so its position is ignored; a note with text is reported again
    // when only its position changes.
    if (note == note_ && (note.empty() || (x == noteX_ && y == noteY_))) return;
    note_ = note;
    noteX_ = x;
    noteY_ = y;
    Changed();
}

void TImage::SetFullScreen(bool fullScreen) {
    if (fullScreen == fullScreen_) return;
    fullScreen_ = fullScreen;
    Changed();
}

// The key is offered to the picture first, then to the form's shortcuts, and only then does Esc
// leave full screen. A handler or menu item that takes Esc therefore keeps the picture full
// screen. Either name may be empty, and its step is then skipped.
bool TImage::UserFullScreenKeyDown(const std::string& pictureKey, const std::string& shortCut) {
    if (!pictureKey.empty() && UserKeyDown(pictureKey)) return true;
    if (TForm* form = ParentForm(); form && !shortCut.empty() && form->PressShortCut(shortCut))
        return true;
    if (shortCut != "Esc" || !fullScreen_) return false;
    TApplication::Current().HandleEvent([this] { SetFullScreen(false); });
    return true;
}

void TImage::UserLeftFullScreen() {
    // Does nothing when the model has already left full screen, so a notice that follows the
    // program's own SetFullScreen(false) causes no second change.
    if (!fullScreen_) return;
    TApplication::Current().HandleEvent([this] { SetFullScreen(false); });
}
