/*
 * Keeps the forms' state for a web page that cannot hold pointers: controls are known to it by
 * number. FormRealised numbers a form's controls, View copies their state into plain structures,
 * and the page's events come back with an id, which is looked up and checked before the control
 * hears of it. What the program produces between events, such as faults, a copied picture or an
 * activated form, is stored until the page takes it, once. After Terminated or Halt, the user's
 * input is ignored.
 */
#include "forms/web/WebBackend.h"

#include "forms/ControlKinds.h"
#include "forms/Menus.h"
#include "forms/Timer.h"
#include "forms/web/WebControls.h"

#include <algorithm>
#include <utility>

namespace {

// Parents come before their children, and children in order: a form with a panel holding a button,
// then a label, gives form, panel, button, label.
void Walk(TControl& control, std::vector<TControl*>& out) {
    out.push_back(&control);
    for (TControl* child : control.Controls())
        Walk(*child, out);
}

// Each kind of control's code, found by the first test the control passes.
const TWebKind kKinds[] = {
    {.is = IsKind<TButton>, .view = ForKind<ButtonView>},
    {.is = IsKind<TEdit>, .view = ForKind<TextFieldView>},
    {.is = IsKind<TLabel>, .view = ForKind<FieldLabelView>},
    {.is = IsKind<TComboBox>, .view = ForKind<DropDownView>},
    {.is = IsKind<TCheckBox>, .view = ForKind<CheckBoxView>},
    {.is = IsKind<TTrackBar>, .view = ForKind<SliderView>},
    {.is = IsKind<TStaticText>, .view = ForKind<StaticTextView>},
    {.is = IsKind<TImage>, .view = ForKind<PictureView>},
    // Panels, and any other control: a plain text.
    {.is = IsKind<TControl>},
};

} // namespace

// Appending is what gives the ids: with 5 entries already there, a form and its two controls
// become 6, 7 and 8. A control added to the form after this has no id.
void TWebBackend::FormRealised(TForm& form) {
    app_ = &TApplication::Current();
    forms_.push_back(&form);
    std::vector<TControl*> all;
    Walk(form, all);
    controls_.insert(controls_.end(), all.begin(), all.end());
}

// The form's controls must still exist here, since Walk goes through them.
void TWebBackend::FormDestroyed(TForm& form) {
    std::vector<TControl*> all;
    Walk(form, all);
    // Entries are nulled and not erased, because erasing would shift the ids of all later
    // controls, which the page still holds.
    for (TControl*& c : controls_)
        if (std::find(all.begin(), all.end(), c) != all.end()) c = nullptr;
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
}

void TWebBackend::ShowException(TApplication&, const std::string& message) {
    faults_.push_back(message);
}

void TWebBackend::Terminated(TApplication&) {
    ended_ = true;
}

void TWebBackend::Halt(TApplication&, int exitCode) {
    ended_ = true;
    exitCode_ = exitCode;
}

// Id 0, a negative id, one past the end and that of a destroyed control all give null.
TControl* TWebBackend::Find(int id) const {
    return id >= 1 && std::size_t(id) <= controls_.size() ? controls_[std::size_t(id) - 1]
                                                          : nullptr;
}

template <class T> T* TWebBackend::Find(int id) const {
    return dynamic_cast<T*>(Find(id));
}

// Matched by address against the live forms; a null control matches none of them.
TForm* TWebBackend::FindForm(int id) const {
    TControl* control = Find(id);
    auto it = std::find(forms_.begin(), forms_.end(), control);
    return it == forms_.end() ? nullptr : *it;
}

int TWebBackend::IdOf(const TControl& control) const {
    auto it = std::find(controls_.begin(), controls_.end(), &control);
    return it == controls_.end() ? 0 : int(it - controls_.begin()) + 1;
}

TWebControlView TWebBackend::ControlView(const TControl& control, bool fillsClient) const {
    TWebControlView v;
    v.id = IdOf(control);
    v.caption = control.Caption();
    v.accessibleName = control.AccessibleName;
    v.hint = control.Hint();
    v.left = control.Left();
    v.top = control.Top();
    v.width = control.Width();
    v.height = control.Height();
    v.visible = control.Visible();
    v.fillsClient = fillsClient;
    v.enabled = control.Enabled();
    // The menu is flattened one level deep: Copy, then Zoom with In and Out, becomes Copy, In,
    // Out, the last two with the group Zoom. ChooseMenuItem receives an index into this list and
    // looks it up in ChoosableItems, so both must keep the same order. Disabled items are listed
    // too and take up an index.
    if (control.PopupMenu)
        for (const TMenuItem* item : control.PopupMenu->Items()) {
            if (item->Items().empty()) {
                v.menu.push_back({item->Caption, item->ShortCut, item->IsEnabled(), "",
                                  item->CheckItem, item->IsChecked()});
                continue;
            }
            // A submenu's item is enabled only if its parent item is as well.
            for (const TMenuItem* sub : item->Items())
                v.menu.push_back({sub->Caption, sub->ShortCut,
                                  sub->IsEnabled() && item->IsEnabled(), item->Caption,
                                  sub->CheckItem, sub->IsChecked()});
        }
    // The kind found for panels and other plain controls has no view function, so they keep the
    // common fields and the kind Text.
    if (const TWebKind& kind = KindOf(kKinds, control); kind.view) kind.view(control, v, *this);
    return v;
}

TWebView TWebBackend::View() const {
    TWebView view;
    view.ended = ended_;
    view.exitCode = exitCode_;
    for (TForm* form : forms_) {
        TWebFormView f;
        f.id = IdOf(*form);
        f.caption = form->Caption();
        f.left = form->Left();
        f.top = form->Top();
        f.clientWidth = form->ClientWidth();
        f.clientHeight = form->ClientHeight();
        f.visible = form->Visible();
        f.fontHeight = form->Font.Height < 0 ? -form->Font.Height : form->Font.Height;
        // The keyboard's order: the tab stops by tab order first, as the page lays out its DOM.
        for (TWinControl* stop : form->TabStops())
            f.controls.push_back(ControlView(*stop, false));
        // Second pass, for what cannot take the focus. Windowed controls are left out here because
        // they come through TabStops, and would otherwise appear twice.
        std::vector<TControl*> all;
        Walk(*form, all);
        for (TControl* c : all)
            if (c != form && !dynamic_cast<TWinControl*>(c))
                f.controls.push_back(ControlView(*c, c->Align() == TAlign::alClient));
        view.forms.push_back(std::move(f));
    }
    return view;
}

std::vector<std::string> TWebBackend::TakeFaults() {
    std::vector<std::string> taken;
    // The swap empties faults_, so that each fault is handed over once.
    taken.swap(faults_);
    return taken;
}

void TWebBackend::Click(int controlId) {
    if (ended_) return;
    if (auto* button = Find<TButton>(controlId)) {
        TForm* form = button->ParentForm();
        // The page may have been drawn before the button or its form was hidden; such a late click
        // does nothing.
        if (form && form->Visible() && button->Visible()) button->Click();
    }
}

void TWebBackend::Close(int formId) {
    // app_ is null until the first form is realised.
    if (ended_ || !app_) return;
    if (TForm* form = FindForm(formId)) app_->HandleEvent([form] { form->Close(); });
}

// The result refers to rgba_, which the next call overwrites: use or copy it before asking for
// another picture. An unknown id gives an empty buffer and a size of 0 by 0.
const std::vector<std::uint8_t>& TWebBackend::PictureRgba(int imageId, int& width, int& height) {
    width = height = 0;
    rgba_.clear();
    auto* image = Find<TImage>(imageId);
    if (!image) return rgba_;
    TBitmap* bitmap = image->Picture->Bitmap();
    // Clamped before the cast to size_t below, where a negative size would become a huge one.
    width = std::max(0, bitmap->Width());
    height = std::max(0, bitmap->Height());
    rgba_.resize(std::size_t(width) * std::size_t(height) * 4);
    std::uint8_t* out = rgba_.data();
    for (int y = 0; y < height; ++y) {
        // Each row is fetched anew, so the source rows need not lie end to end. Three bytes become
        // four: a picture of 2 by 1 reads 6 bytes and writes 8.
        const std::uint8_t* in = bitmap->Row(y);
        for (int x = 0; x < width; ++x, in += 3, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = 255; // opaque, so that the canvas gives back exactly these bytes
        }
    }
    return rgba_;
}

std::string TWebBackend::Describe(int imageId) const {
    auto* image = Find<TImage>(imageId);
    // An image without a Describe function gives an empty description, as an unknown id does.
    return image && image->Describe ? image->Describe() : std::string();
}

void TWebBackend::ActivateForm(TForm& form) {
    // Only the latest form is kept if several are activated before the page asks.
    activated_ = IdOf(form);
}

int TWebBackend::TakeActivatedForm() {
    return std::exchange(activated_, 0);
}

void TWebBackend::CopyImage(const TBitmap& bitmap) {
    // A copy of the bytes, replacing any earlier picture the page has not taken yet.
    copied_ = bitmap.Bytes();
    copiedWidth_ = bitmap.Width();
    copiedHeight_ = bitmap.Height();
}

std::vector<std::uint8_t> TWebBackend::TakeCopiedImage(int& width, int& height) {
    width = std::exchange(copiedWidth_, 0);
    height = std::exchange(copiedHeight_, 0);
    return std::exchange(copied_, {});
}

std::optional<std::string> TWebBackend::AskSaveFileName(TForm&, const std::string& suggestedName) {
    savedName_ = suggestedName;
    // Always a name, so to the caller the user never cancels: "a.png" gives "/downloads/a.png".
    return std::string(kDownloadFolder) + "/" + suggestedName;
}

namespace {

// A control of a shown form that takes input now.
template <class T> T* Live(T* c) {
    // Null passes straight through, so a failed Find can be handed in directly.
    TForm* form = c ? c->ParentForm() : nullptr;
    return form && form->Visible() && c->Visible() && c->Enabled() ? c : nullptr;
}

} // namespace

void TWebBackend::Edited(int controlId, const std::string& text) {
    // The control is checked at the time of the event, not as the page last drew it. The other
    // input methods below follow the same pattern.
    if (auto* edit = ended_ ? nullptr : Live(Find<TEdit>(controlId))) edit->UserEdited(text);
}

void TWebBackend::Selected(int controlId, int index) {
    if (auto* combo = ended_ ? nullptr : Live(Find<TComboBox>(controlId)))
        combo->UserSelected(index);
}

void TWebBackend::Toggled(int controlId, bool checked) {
    if (auto* check = ended_ ? nullptr : Live(Find<TCheckBox>(controlId)))
        check->UserToggled(checked);
}

void TWebBackend::Moved(int controlId, int position) {
    if (auto* bar = ended_ ? nullptr : Live(Find<TTrackBar>(controlId))) bar->UserMoved(position);
}

void TWebBackend::ChooseMenuItem(int controlId, int index) {
    TControl* control = ended_ ? nullptr : Live(Find(controlId));
    if (!control || !control->PopupMenu) return;
    const std::vector<TMenuItem*> items = ChoosableItems(control->PopupMenu->Items());
    // An index outside the menu is ignored.
    if (index >= 0 && std::size_t(index) < items.size()) items[std::size_t(index)]->Click();
}

void TWebBackend::TimerChanged(TTimer& timer, bool running) {
    // Removed first in either case, so that a timer started again while running is not listed, and
    // ticked, twice.
    std::erase(timers_, &timer);
    if (running) timers_.push_back(&timer);
}

// Goes through a copy, as the list may change underneath. A timer stopped by an earlier tick is no
// longer found in timers_ and is skipped without being touched; one started meanwhile waits for
// the next call.
void TWebBackend::TickTimers() {
    // A tick may stop or start timers.
    for (TTimer* timer : std::vector<TTimer*>(timers_))
        if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end()) timer->Tick();
}

bool TWebBackend::PressShortCut(int formId, const std::string& keys) {
    TForm* form = ended_ ? nullptr : FindForm(formId);
    return form && form->Visible() && form->PressShortCut(keys);
}

namespace {

// The browser's button numbers: 1 is the middle one, 2 the right one, and any other counts as the
// left.
TMouseButton ButtonOf(int button) {
    return button == 1   ? TMouseButton::mbMiddle
           : button == 2 ? TMouseButton::mbRight
                         : TMouseButton::mbLeft;
}

} // namespace

void TWebBackend::PointerDown(int imageId, int button, unsigned shift, int x, int y) {
    if (auto* image = ended_ ? nullptr : Live(Find<TImage>(imageId)))
        image->UserMouseDown(ButtonOf(button), shift, x, y);
}

void TWebBackend::PointerMove(int imageId, unsigned shift, int x, int y) {
    if (auto* image = ended_ ? nullptr : Live(Find<TImage>(imageId)))
        image->UserMouseMove(shift, x, y);
}

void TWebBackend::PointerUp(int imageId, int button, unsigned shift, int x, int y) {
    if (auto* image = ended_ ? nullptr : Live(Find<TImage>(imageId)))
        image->UserMouseUp(ButtonOf(button), shift, x, y);
}

void TWebBackend::Wheel(int imageId, unsigned shift, int delta, int x, int y) {
    if (auto* image = ended_ ? nullptr : Live(Find<TImage>(imageId)))
        image->UserMouseWheel(shift, delta, x, y);
}

// False also when the program has ended or the picture is hidden, disabled or unknown: nothing
// took the key.
bool TWebBackend::PictureKey(int imageId, const std::string& key) {
    auto* image = ended_ ? nullptr : Live(Find<TImage>(imageId));
    return image && image->UserKeyDown(key);
}

// The key travels under both names, because the picture and the shortcuts spell it differently.
bool TWebBackend::FullScreenKey(int imageId, const std::string& pictureKey,
                                const std::string& shortCut) {
    auto* image = ended_ ? nullptr : Live(Find<TImage>(imageId));
    return image && image->UserFullScreenKeyDown(pictureKey, shortCut);
}

void TWebBackend::LeftFullScreen(int imageId) {
    if (auto* image = ended_ ? nullptr : Live(Find<TImage>(imageId))) image->UserLeftFullScreen();
}
