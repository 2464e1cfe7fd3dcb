/*
 * Links a window to the application and answers what the keyboard needs to know about its
 * controls. Close and Show act through the current application, and ControlChanged passes changes
 * to its backend once the form is realised. The tab and label lists are gathered anew at each call
 * from the components the form itself owns, whereas the context menu search goes down from parent
 * to children.
 */
#include "forms/Form.h"

#include "forms/Application.h"
#include "forms/Menus.h"

#include <algorithm>

TForm::TForm() : TControl(nullptr, nullptr) {}

TForm::~TForm() = default;

void TForm::Close() {
    TApplication& app = TApplication::Current();
    // Called directly, not through HandleEvent: an exception from it leaves Close before the form
    // hides or the application ends.
    if (OnClose) OnClose(this);
    if (app.MainForm() == this)
        app.Terminate();
    else
        SetVisible(false);
}

void TForm::Show() {
    SetVisible(true);
    // A form not yet realised is unknown to the backend, so it is only marked visible.
    if (realised_) TApplication::Current().Backend().ActivateForm(*this);
}

bool TForm::PressShortCut(const std::string& shortCut) {
    TMenuItem* item = ShortCuts ? ShortCuts->FindShortCut(shortCut) : nullptr;
    if (!item || !item->IsEnabled()) return false;
    item->Click();
    return true;
}

TPopupMenu* TForm::ContextMenu() const {
    // The search starts with the form itself, so its own menu wins over those of its controls.
    std::vector<const TControl*> pending{this};
    while (!pending.empty()) {
        const TControl* control = pending.back();
        pending.pop_back();
        if (control->PopupMenu) return control->PopupMenu;
        pending.insert(pending.end(), control->Controls().begin(), control->Controls().end());
    }
    return nullptr;
}

std::vector<TWinControl*> TForm::TabStops() const {
    std::vector<TWinControl*> stops;
    for (TComponent* c : Components())
        if (auto* w = dynamic_cast<TWinControl*>(c)) stops.push_back(w);
    // Stable, so equal values of TabOrder keep the order of creation: 1, 0, 1 gives the second
    // control, then the first, then the third.
    std::stable_sort(stops.begin(), stops.end(),
                     [](TWinControl* a, TWinControl* b) { return a->TabOrder < b->TabOrder; });
    return stops;
}

std::vector<TLabel*> TForm::FieldLabels() const {
    std::vector<TLabel*> labels;
    for (TComponent* c : Components())
        if (auto* label = dynamic_cast<TLabel*>(c); label && label->FocusControl)
            labels.push_back(label);
    return labels;
}

void TForm::ControlChanged(TControl& control) {
    if (realised_) TApplication::Current().Backend().FormChanged(*this, control);
}

std::vector<TButton*> TForm::ButtonsInTabOrder() const {
    std::vector<TButton*> buttons;
    for (TComponent* c : Components())
        if (auto* b = dynamic_cast<TButton*>(c)) buttons.push_back(b);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](TButton* a, TButton* b) { return a->TabOrder < b->TabOrder; });
    return buttons;
}
