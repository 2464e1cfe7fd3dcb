#pragma once
// Shows the forms as real Qt windows. The only part of the program that knows about Qt.
#include "forms/Application.h"

#include <memory>

class QWidget;

class TQtBackend : public TFormsBackend {
public:
    // Starts Qt; prefers the X11 platform whenever an X display is named.
    TQtBackend(int& argc, char** argv);
    ~TQtBackend() override;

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
    bool CanCopyImage() const override { return true; }
    void CopyImage(const TBitmap& bitmap) override;
    bool CanCopyText() const override { return true; }
    void CopyText(const std::string& text) override;
    void TimerChanged(TTimer& timer, bool running) override;
    int DragThreshold() const override;
    int WrappedTextHeight(TControl& control, const std::string& text) const override;
    std::optional<std::string> AskSaveFileName(TForm& owner,
                                               const std::string& suggestedName) override;

    // The widget that shows control, or null when it has none (yet).
    QWidget* WidgetFor(const TControl* control) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

#include "forms/qt/DisplayChoice.h"
