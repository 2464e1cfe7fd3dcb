#pragma once
// Shows the forms in a web page. The page's script draws what View() describes after start-up and
// after every event, and hands the user's clicks and closes back; the browser runs the event loop.
// Plain C++: the bindings to JavaScript live in WebBindings.cpp.
#include "forms/Application.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A choosable item; a submenu's items carry its caption as their group.
struct TWebMenuItemView {
    std::string caption, shortCut;
    bool enabled = true;
    std::string group;
    bool checkItem = false, checked = false;
};

struct TWebControlView {
    enum class TKind {
        Button,
        Text,
        Image,
        Edit,
        Label,
        ComboBox,
        CheckBox,
        Slider
    } kind = TKind::Text;
    int id = 0;
    std::string caption, accessibleName, hint;
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool fillsClient = false;
    int tabOrder = 0;
    int fontHeight = 0; // pixels
    bool enabled = true;
    // Fields: their text, read-only, and what is wrong with it ("" when nothing).
    std::string text, problem;
    bool readOnly = false;
    bool multiLine = false;
    // Drop-downs and check boxes.
    std::vector<std::string> items;
    int itemIndex = -1;
    bool checked = false;
    bool isDefault = false, isCancel = false; // buttons: Enter and Escape
    int forId = 0;                            // labels: the field they name
    // Sliders: their range, position, steps, and the position in words ("" for the number).
    int min = 0, max = 0, position = 0, lineSize = 1, pageSize = 1;
    std::string valueText;
    std::vector<TWebMenuItemView> menu; // the control's context menu
    // Pictures: the pointer's cursor ("default", "grab", "grabbing") and the note beside it.
    std::string cursor, note;
    int noteX = 0, noteY = 0;
    bool fullScreen = false; // the page asks the browser to show it over the whole screen
};

struct TWebFormView {
    int id = 0;
    std::string caption;
    int left = 0, top = 0;
    // The client area; the page adds its frame (TForm::kFrameWidth by kFrameHeight).
    int clientWidth = 0, clientHeight = 0;
    bool visible = false;
    int fontHeight = 0;
    std::vector<TWebControlView> controls; // tab stops in tab order, then the others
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
    bool HasDialogControls() const override { return true; }
    void ActivateForm(TForm& form) override;
    bool CanCopyImage() const override { return clipboardAvailable_; }
    void CopyImage(const TBitmap& bitmap) override;
    bool CanCopyText() const override { return clipboardAvailable_; }
    void CopyText(const std::string& text) override { copiedText_ = text; }
    // The page offers a download instead of a dialog: the picture is written to this folder of
    // the module's memory file system, and the page takes it from there.
    std::optional<std::string> AskSaveFileName(TForm& owner,
                                               const std::string& suggestedName) override;
    static constexpr const char* kDownloadFolder = "/downloads";
    void TimerChanged(TTimer& timer, bool running) override;
    bool PrefersReducedMotion() const override { return reducedMotion_; }
    // Measured in the page, in WebBindings.cpp.
    int WrappedTextHeight(TControl& control, const std::string& text) const override;

    TWebView View() const;
    // The faults reported since the last call, oldest first.
    std::vector<std::string> TakeFaults();
    // A button pressed, a close box clicked; unknown ids are ignored.
    void Click(int controlId);
    void Close(int formId);
    // An image's picture as RGBA rows, alpha 255, and its description; empty for unknown ids.
    const std::vector<std::uint8_t>& PictureRgba(int imageId, int& width, int& height);
    std::string Describe(int imageId) const;
    // What the user did in the dialog controls and menus; unknown ids are ignored.
    void Edited(int controlId, const std::string& text);
    void Selected(int controlId, int index);
    void Toggled(int controlId, bool checked);
    void Moved(int controlId, int position);
    void ChooseMenuItem(int controlId, int index);
    // The pointer on a picture, in picture pixels, and a key on it ("Tab", "Left"): true when the
    // picture took the key. Unknown ids are ignored.
    void PointerDown(int imageId, int button, unsigned shift, int x, int y);
    void PointerMove(int imageId, unsigned shift, int x, int y);
    void PointerUp(int imageId, int button, unsigned shift, int x, int y);
    void Wheel(int imageId, unsigned shift, int delta, int x, int y);
    bool PictureKey(int imageId, const std::string& key);
    // A key on a picture shown full screen, as the picture and as the shortcuts name it; and
    // the browser having left full screen (its own Escape, or a refusal).
    bool FullScreenKey(int imageId, const std::string& pictureKey, const std::string& shortCut);
    void LeftFullScreen(int imageId);
    // A key on a form ("Ctrl+M"): true when one of its shortcuts took it.
    bool PressShortCut(int formId, const std::string& keys);
    // The name the last save was given in the download folder; empty before the first.
    const std::string& SavedName() const { return savedName_; }
    // Whether the browser lets the page put a picture on the clipboard; asked before start.
    void SetClipboardAvailable(bool available) { clipboardAvailable_ = available; }
    // The picture last copied, as RGB rows, taken once; width 0 when there is none.
    std::vector<std::uint8_t> TakeCopiedImage(int& width, int& height);
    // The text last copied, taken once; empty when there is none.
    std::string TakeCopiedText() { return std::exchange(copiedText_, {}); }
    // The form last brought to the front, taken once; 0 when none.
    int TakeActivatedForm();
    // The page ticks the running timers once at each of the display's frames, while any runs.
    bool TimersRunning() const { return !timers_.empty(); }
    void TickTimers();
    // The browser's prefers-reduced-motion, as the page reads it.
    void SetReducedMotion(bool reduced) { reducedMotion_ = reduced; }

    // The page's id of a control; 0 for none.
    int IdOf(const TControl& control) const;

private:
    TControl* Find(int id) const;
    // Null too where the control is of another kind.
    template <class T> T* Find(int id) const;
    TForm* FindForm(int id) const;
    TWebControlView ControlView(const TControl& control, bool fillsClient) const;

    TApplication* app_ = nullptr;
    std::vector<TControl*> controls_; // by id - 1; null once destroyed
    std::vector<TForm*> forms_;       // in creation order
    std::vector<std::string> faults_;
    std::vector<std::uint8_t> rgba_;
    bool ended_ = false;
    int exitCode_ = 0;
    bool clipboardAvailable_ = false;
    std::string savedName_;
    std::vector<std::uint8_t> copied_;
    int copiedWidth_ = 0, copiedHeight_ = 0;
    std::string copiedText_;
    int activated_ = 0;
    std::vector<TTimer*> timers_; // the running ones
    bool reducedMotion_ = false;
};
