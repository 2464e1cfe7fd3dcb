/*
 * Carries the forms' model over to native windows by overriding the TFormsBackend interface, which
 * reports forms realised, changed and destroyed, runs the message loop and answers questions about
 * the system. What the backend keeps sits behind an opaque State, so this class names no Win32
 * type.
 */
#pragma once
// Shows the forms as native Windows windows, straight on the Win32 API (Unicode). The only part
// of the program that includes windows.h.
#include "forms/Application.h"

#include <memory>

class TWin32Backend : public TFormsBackend {
public:
    TWin32Backend();
    // Needs its body where State is complete, because unique_ptr cannot delete an incomplete type.
    ~TWin32Backend() override;

    void FormRealised(TForm& form) override;
    void FormChanged(TForm& form, TControl& control) override;
    void FormDestroyed(TForm& form) override;
    void EventHandled() override;
    void ShowException(TApplication& app, const std::string& message) override;
    void RunMessageLoop(TApplication& app) override;
    void Terminated(TApplication& app) override;
    void Halt(TApplication& app, int exitCode) override;
    bool HasDialogControls() const override { return true; }
    void ActivateForm(TForm& form) override;
    // Constant answer that goes with the CopyImage override; change the two together.
    bool CanCopyImage() const override { return true; }
    void CopyImage(const TBitmap& bitmap) override;
    bool CanCopyText() const override { return true; }
    void CopyText(const std::string& text) override;
    void TimerChanged(TTimer& timer, bool running) override;
    bool PrefersReducedMotion() const override;
    int DragThreshold() const override;
    int WrappedTextHeight(TControl& control, const std::string& text) const override;
    // An empty optional, not an empty string, means the user cancelled.
    std::optional<std::string> AskSaveFileName(TForm& owner,
                                               const std::string& suggestedName) override;

    // Public so that functions outside the class can name it.
    struct State;

private:
    std::unique_ptr<State> state_;
};
