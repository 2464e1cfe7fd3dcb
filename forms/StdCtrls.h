#pragma once
// The standard controls the program's forms are made of.
#include "forms/Controls.h"
#include "forms/PointerInput.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TControlFont {
    std::string Name = "MS Sans Serif";
    int Height = -11; // negative: character height in pixels
    enum class TCharset { Default, Symbol, EastEurope } Charset = TCharset::Default;
};

// A control the keyboard reaches: Tab visits them by TabOrder; the first has the first focus.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    int TabOrder = 0;
};

class TButton : public TWinControl {
public:
    using TWinControl::TWinControl;
    TNotifyEvent OnClick;
    // Enter presses the default button, Escape the cancel button, wherever the focus is on the
    // form (a focused button takes Enter itself).
    bool Default = false;
    bool Cancel = false;
    // Presses the button: OnClick runs under the application's exception guard.
    void Click();
};

// A one-line text field. The program's own changes (SetText) raise no event; what the user types
// reaches UserEdited, which raises OnChange.
class TEdit : public TWinControl {
public:
    using TWinControl::TWinControl;
    TNotifyEvent OnChange;

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    void UserEdited(const std::string& text);
    // Lines of text ("\n" between them) rather than one, set before the control is shown.
    bool MultiLine = false;
    // Read-only text can still be selected and copied.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // Not empty: the field holds a bad value, marked as such, and this says what is wrong.
    const std::string& Problem() const { return problem_; }
    void SetProblem(const std::string& problem);

private:
    std::string text_;
    std::string problem_;
    bool readOnly_ = false;
};

// A line of text naming a field: a screen reader reads it as the field's name, and its mnemonic
// ("&x" is Alt+X) moves the focus there.
class TLabel : public TControl {
public:
    using TControl::TControl;
    TControl* FocusControl = nullptr;
};

// A drop-down list of fixed items; ItemIndex -1 shows none.
class TComboBox : public TWinControl {
public:
    using TWinControl::TWinControl;
    TNotifyEvent OnChange;

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // The user chose an item: OnChange runs under the guard.
    void UserSelected(int index);

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

class TCheckBox : public TWinControl {
public:
    using TWinControl::TWinControl;
    TNotifyEvent OnClick;

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // The user ticked or cleared it: OnClick runs under the guard.
    void UserToggled(bool checked);

private:
    bool checked_ = false;
};

// A slider over the whole positions from Min to Max. The program's own changes (SetRange,
// SetPosition) raise no event; the user's (UserMoved, UserKeyDown) raise OnChange.
class TTrackBar : public TWinControl {
public:
    using TWinControl::TWinControl;
    TNotifyEvent OnChange;

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    // The position is kept within the range.
    void SetRange(int min, int max);
    void SetPosition(int position);
    // How far an arrow key moves it, and Page Up and Page Down.
    int LineSize() const { return lineSize_; }
    int PageSize() const { return pageSize_; }
    void SetSteps(int lineSize, int pageSize);
    // What a screen reader says of the position ("30°"); empty: the position's number.
    const std::string& ValueText() const { return valueText_; }
    void SetValueText(const std::string& text);
    // The user moved it (kept within the range): OnChange runs under the guard, where it moved.
    void UserMoved(int position);
    // The keys a slider takes, as the platforms' sliders take them: Left and Down one line back,
    // Right and Up one on, PageDown and PageUp a page, Home and End to the ends. False for any
    // other key.
    bool UserKeyDown(const std::string& key);

private:
    int min_ = 0, max_ = 10, position_ = 0;
    int lineSize_ = 1, pageSize_ = 10;
    std::string valueText_;
};

class TStaticText : public TControl {
public:
    using TControl::TControl;
    TControlFont Font;
    int TabOrder = 0;
};

class TPanel : public TControl {
public:
    using TControl::TControl;
};

class TPicture {
public:
    // Made on first access.
    TBitmap* Bitmap();

private:
    std::unique_ptr<TBitmap> bitmap_;
};

class TImage : public TControl {
public:
    using TControl::TControl;
    bool AutoSize = false;
    TPicture* const Picture = &picture_;
    TCanvas* Canvas() { return picture_.Bitmap()->Canvas(); }
    // The picture in words, for screen readers; asked again after every event.
    std::function<std::string()> Describe;

    // The pointer over the picture, in picture pixels, and keys pressed while it has the focus.
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;
    TKeyNameEvent OnKeyDown;
    // What the backends call: each runs its handler under the application's exception guard.
    void UserMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void UserMouseMove(TShiftState shift, int x, int y);
    void UserMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void UserMouseWheel(TShiftState shift, int wheelDelta, int x, int y);
    // False when no handler took the key: it goes on to the form (shortcuts, Tab).
    bool UserKeyDown(const std::string& key);
    // True while a button went down on the picture and has not come up: the picture then has the
    // pointer to itself (Qt's grab, SetCapture, setPointerCapture).
    bool PointerHeld() const { return held_; }

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    // A line shown over the picture at (NoteX, NoteY), on the screen only, never in the bitmap;
    // empty: none.
    const std::string& Note() const { return note_; }
    int NoteX() const { return noteX_; }
    int NoteY() const { return noteY_; }
    void SetNote(const std::string& note, int x, int y);

    // The picture over the whole screen, as large as it fits and never smoothed (FitOnScreen),
    // with the same pointer, keys, note and drawing as in its window; the window stays as it is.
    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool fullScreen);
    // A key pressed on the full-screen picture, as the picture's handlers name it and as the
    // shortcuts spell it (either may be empty): the picture's handlers, then its form's shortcuts,
    // then Escape returns to the window. True when one of them took it.
    bool UserFullScreenKeyDown(const std::string& pictureKey, const std::string& shortCut);
    // The screen left full screen on its own (the browser's Escape, the window manager).
    void UserLeftFullScreen();

private:
    TPicture picture_;
    bool fullScreen_ = false;
    bool held_ = false;
    TCursor cursor_ = TCursor::crDefault;
    std::string note_;
    int noteX_ = 0, noteY_ = 0;
};
