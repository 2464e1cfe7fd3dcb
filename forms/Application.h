#pragma once
// The application object: creates forms, keeps the main-window rule, and runs every event handler
// under the one exception guard, which reports a fault and lets the program go on.
#include "forms/Form.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TApplication;
class TBitmap;
class TTimer;

// What shows the forms: real windows, or nothing at all in tests and the export tool.
class TFormsBackend {
public:
    virtual ~TFormsBackend() = default;
    // The form's construction has completed; from now on it is mirrored.
    virtual void FormRealised(TForm&) {}
    // Something the form or one of its controls shows has changed.
    virtual void FormChanged(TForm&, TControl&) {}
    virtual void FormDestroyed(TForm&) {}
    // An event handler has returned; pictures may have changed.
    virtual void EventHandled() {}
    // The guard caught an exception; message is its text.
    virtual void ShowException(TApplication& app, const std::string& message) = 0;
    // Dispatches events until the application terminates.
    virtual void RunMessageLoop(TApplication& app) = 0;
    virtual void Terminated(TApplication&) {}
    // The process is to end at once with this code.
    virtual void Halt(TApplication& app, int exitCode) = 0;

    // Whether this backend shows text fields, labels, drop-downs, check boxes and context menus;
    // forms that need them are offered only where it does.
    virtual bool HasDialogControls() const { return false; }
    // A shown form comes to the front and takes the keyboard's focus.
    virtual void ActivateForm(TForm&) {}
    // The clipboard: whether it takes a picture here, and putting one there.
    virtual bool CanCopyImage() const { return false; }
    virtual void CopyImage(const TBitmap&) {}
    // The same for text, such as a link to hand on.
    virtual bool CanCopyText() const { return false; }
    virtual void CopyText(const std::string&) {}
    // A timer started (running: true, or its interval changed) or stopped; a stopped timer is not
    // ticked again.
    virtual void TimerChanged(TTimer&, bool running) { (void)running; }
    // A monotonic clock for what moves with time, in milliseconds.
    virtual double MillisecondsNow() const;
    // The user asked the system for less motion on screen.
    virtual bool PrefersReducedMotion() const { return false; }
    // How many pixels the pointer may stray, across or down, from where a button went down
    // before the press is a drag: the platform's own distance.
    virtual int DragThreshold() const { return 4; }
    // How high TEXT stands when broken into lines at CONTROL's width in its own font, in the
    // form's units; 0 where the platform does not say (nothing shown yet, or no screen).
    virtual int WrappedTextHeight(TControl& control, const std::string& text) const {
        (void)control;
        (void)text;
        return 0;
    }
    // The platform's save dialog for a PNG picture; no answer when the user cancels.
    virtual std::optional<std::string> AskSaveFileName(TForm& owner,
                                                       const std::string& suggestedName) {
        (void)owner;
        (void)suggestedName;
        return std::nullopt;
    }
};

class TApplication {
public:
    explicit TApplication(TFormsBackend& backend);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The application in use; there is one at a time.
    static TApplication& Current();

    void Initialize() {}

    // Constructs a T, stores it in reference before its creation event runs, and makes it the
    // main form when no main form is set by the time its construction completes.
    template <class T> void CreateForm(T*& reference) {
        auto owned = std::make_unique<T>();
        T* form = owned.get();
        reference = form;
        // When the application frees the form, the reference must not dangle.
        AdoptForm(std::move(owned), [&reference, form] {
            if (reference == form) reference = nullptr;
        });
        CompleteCreation(*form);
    }

    // Shows the main form if it is hidden, then dispatches events until the end.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    bool Halted() const { return halted_; }
    int ExitCode() const { return exitCode_; }

    // Runs handler under the exception guard; after a halt no handler runs any more.
    void HandleEvent(const std::function<void()>& handler);

    TForm* MainForm() const { return mainForm_; }
    TFormsBackend& Backend() { return backend_; }
    const std::vector<std::unique_ptr<TForm>>& Forms() const { return forms_; }

private:
    struct FormReference {
        TForm* form;
        std::function<void()> clear;
    };
    void AdoptForm(std::unique_ptr<TForm> form, std::function<void()> clearReference);
    void CompleteCreation(TForm& form);

    TFormsBackend& backend_;
    TApplication* previous_;
    std::vector<std::unique_ptr<TForm>> forms_;
    std::vector<FormReference> references_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool halted_ = false;
    int exitCode_ = 0;
    int eventDepth_ = 0;
};

// Ends the process at once: no further events are handled.
[[noreturn]] void Halt(int exitCode);
