#include "Form.h"

#include "Application.h"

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
