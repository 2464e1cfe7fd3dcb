#pragma once
// Shows the forms in a web page. The page's script draws what View() describes after start-up and
// after every event, and hands the user's clicks and closes back; the browser runs the event loop.
// Plain C++: the bindings to JavaScript live in WebBindings.cpp.
#include "Application.h"

#include <cstdint>
#include <string>
#include <vector>

struct TWebControlView {
    enum class TKind { Button, Text, Image } kind = TKind::Text;
    int id = 0;
    std::string caption, accessibleName;
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool fillsClient = false;
    int tabOrder = 0;
    int fontHeight = 0; // pixels
};

struct TWebFormView {
    int id = 0;
    std::string caption;
    int left = 0, top = 0;
    // The client area; the page adds its frame (TForm::kFrameWidth by kFrameHeight).
    int clientWidth = 0, clientHeight = 0;
    bool visible = false;
    int fontHeight = 0;
    std::vector<TWebControlView> controls; // buttons in tab order, then the others
};

struct TWebView {
    std::vector<TWebFormView> forms;
    bool ended = false;
    int exitCode = 0;
};

class TWebBackend : public TFormsBackend {
public:
    void FormRealised(TForm& form) override;
    void FormDestroyed(TForm& form) override;
    void ShowException(TApplication& app, const std::string& message) override;
    void RunMessageLoop(TApplication&) override {}
    void Terminated(TApplication& app) override;
    void Halt(TApplication& app, int exitCode) override;

    TWebView View() const;
    // The faults reported since the last call, oldest first.
    std::vector<std::string> TakeFaults();
    // A button pressed, a close box clicked; unknown ids are ignored.
    void Click(int controlId);
    void Close(int formId);
    // An image's picture as RGBA rows, alpha 255, and its description; empty for unknown ids.
    const std::vector<std::uint8_t>& PictureRgba(int imageId, int& width, int& height);
    std::string Describe(int imageId) const;

private:
    TControl* Find(int id) const;
    int IdOf(const TControl& control) const;
    TWebControlView ControlView(const TControl& control, bool fillsClient) const;

    TApplication* app_ = nullptr;
    std::vector<TControl*> controls_; // by id - 1; null once destroyed
    std::vector<TForm*> forms_;       // in creation order
    std::vector<std::string> faults_;
    std::vector<std::uint8_t> rgba_;
    bool ended_ = false;
    int exitCode_ = 0;
};
