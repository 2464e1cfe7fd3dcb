#include "Form.h"

#include "Application.h"

#include <algorithm>

TForm::TForm() : TControl(nullptr, nullptr) {}

TForm::~TForm() = default;

void TForm::Close() {
    TApplication& app = TApplication::Current();
    if (app.MainForm() == this)
        app.Terminate();
    else
        SetVisible(false);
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
