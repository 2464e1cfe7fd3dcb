#include "WebBackend.h"

#include <algorithm>

namespace {

void Walk(TControl& control, std::vector<TControl*>& out) {
    out.push_back(&control);
    for (TControl* child : control.Controls())
        Walk(*child, out);
}

} // namespace

void TWebBackend::FormRealised(TForm& form) {
    app_ = &TApplication::Current();
    forms_.push_back(&form);
    std::vector<TControl*> all;
    Walk(form, all);
    controls_.insert(controls_.end(), all.begin(), all.end());
}

void TWebBackend::FormDestroyed(TForm& form) {
    std::vector<TControl*> all;
    Walk(form, all);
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

TControl* TWebBackend::Find(int id) const {
    return id >= 1 && std::size_t(id) <= controls_.size() ? controls_[std::size_t(id) - 1]
                                                          : nullptr;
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
    v.left = control.Left();
    v.top = control.Top();
    v.width = control.Width();
    v.height = control.Height();
    v.visible = control.Visible();
    v.fillsClient = fillsClient;
    if (auto* b = dynamic_cast<const TButton*>(&control)) {
        v.kind = TWebControlView::TKind::Button;
        v.tabOrder = b->TabOrder;
    } else if (auto* t = dynamic_cast<const TStaticText*>(&control)) {
        v.tabOrder = t->TabOrder;
        v.fontHeight = t->Font.Height < 0 ? -t->Font.Height : t->Font.Height;
    } else if (dynamic_cast<const TImage*>(&control)) {
        v.kind = TWebControlView::TKind::Image;
    }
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
        // The keyboard's order: the buttons by tab order first, as the page lays out its DOM.
        for (TButton* b : form->ButtonsInTabOrder())
            f.controls.push_back(ControlView(*b, false));
        std::vector<TControl*> all;
        Walk(*form, all);
        for (TControl* c : all)
            if (c != form && !dynamic_cast<TButton*>(c))
                f.controls.push_back(ControlView(*c, c->Align() == TAlign::alClient));
        view.forms.push_back(std::move(f));
    }
    return view;
}

std::vector<std::string> TWebBackend::TakeFaults() {
    std::vector<std::string> taken;
    taken.swap(faults_);
    return taken;
}

void TWebBackend::Click(int controlId) {
    if (ended_) return;
    if (auto* button = dynamic_cast<TButton*>(Find(controlId))) {
        TForm* form = button->ParentForm();
        if (form && form->Visible() && button->Visible()) button->Click();
    }
}

void TWebBackend::Close(int formId) {
    if (ended_ || !app_) return;
    if (auto* form = dynamic_cast<TForm*>(Find(formId)))
        app_->HandleEvent([form] { form->Close(); });
}

const std::vector<std::uint8_t>& TWebBackend::PictureRgba(int imageId, int& width, int& height) {
    width = height = 0;
    rgba_.clear();
    auto* image = dynamic_cast<TImage*>(Find(imageId));
    if (!image) return rgba_;
    TBitmap* bitmap = image->Picture->Bitmap();
    width = std::max(0, bitmap->Width());
    height = std::max(0, bitmap->Height());
    rgba_.resize(std::size_t(width) * std::size_t(height) * 4);
    std::uint8_t* out = rgba_.data();
    for (int y = 0; y < height; ++y) {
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
    auto* image = dynamic_cast<TImage*>(Find(imageId));
    return image && image->Describe ? image->Describe() : std::string();
}
