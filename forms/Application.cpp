/*
 * Owns the program's forms and passes event handlers through one guard that turns exceptions into
 * backend calls. A form is adopted first, then gets its creation event, and only then is made
 * known to the backend. Halt travels as an exception from the handler that called it up to the
 * outermost HandleEvent, which records the exit code and tells the backend.
 */
#include "forms/Application.h"

#include <chrono>
#include <stdexcept>

namespace {

TApplication* current = nullptr;

// Carries a halt out through the handler that asked for it.
struct THaltRequest {
    int exitCode;
};

} // namespace

double TFormsBackend::MillisecondsNow() const {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void Halt(int exitCode) {
    throw THaltRequest{exitCode};
}

TApplication::TApplication(TFormsBackend& backend) : backend_(backend), previous_(current) {
    current = this;
}

// Forms go newest first. The backend hears of a realised form while it still exists, and its
// references are cleared before pop_back frees it.
TApplication::~TApplication() {
    while (!forms_.empty()) {
        TForm& form = *forms_.back();
        if (form.realised_) backend_.FormDestroyed(form);
        for (const FormReference& ref : references_)
            if (ref.form == &form) ref.clear();
        forms_.pop_back();
    }
    current = previous_;
}

TApplication& TApplication::Current() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form, std::function<void()> clearReference) {
    references_.push_back({form.get(), std::move(clearReference)});
    forms_.push_back(std::move(form));
}

// realised_ stays false while OnCreate runs, so changes made there are not sent to the backend one
// by one.
void TApplication::CompleteCreation(TForm& form) {
    HandleEvent([&form] {
        if (form.OnCreate) form.OnCreate(&form);
    });
    if (!mainForm_) mainForm_ = &form;
    form.realised_ = true;
    backend_.FormRealised(form);
}

void TApplication::Run() {
    if (mainForm_ && !mainForm_->Visible()) mainForm_->SetVisible(true);
    if (!terminated_ && !halted_) backend_.RunMessageLoop(*this);
}

void TApplication::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    backend_.Terminated(*this);
}

void TApplication::HandleEvent(const std::function<void()>& handler) {
    if (halted_) return;
    ++eventDepth_;
    try {
        handler();
    } catch (const THaltRequest& halt) {
        // A nested call passes the halt on, so that the handlers around it are abandoned too. It
        // lowers the count itself because the rethrow skips the decrement below: from depth 2 it
        // falls to 1, and the outer call records the code.
        if (eventDepth_ > 1) {
            --eventDepth_;
            throw;
        }
        halted_ = true;
        exitCode_ = halt.exitCode;
    } catch (const std::exception& e) {
        backend_.ShowException(*this, e.what());
    } catch (...) {
        backend_.ShowException(*this, "Unknown exception");
    }
    --eventDepth_;
    if (halted_) {
        backend_.Halt(*this, exitCode_);
        return;
    }
    backend_.EventHandled();
}
