#pragma once
// A top-level window. Width and Height are the outer size, frame included; the client area is the
// outer size less the frame of the machine the forms were designed on.
#include "forms/Controls.h"
#include "forms/StdCtrls.h"
#include "graphics/Color.h"

#include <vector>

class TApplication;

class TForm : public TControl {
public:
    static constexpr int kFrameWidth = 8;   // left and right borders together
    static constexpr int kFrameHeight = 27; // caption bar and borders together

    TForm();
    ~TForm() override;

    int ClientWidth() const { return Width() - kFrameWidth; }
    int ClientHeight() const { return Height() - kFrameHeight; }
    void SetClientWidth(int width) {
        SetWidth(width + kFrameWidth);
        clientSized_ = true;
    }
    void SetClientHeight(int height) {
        SetHeight(height + kFrameHeight);
        clientSized_ = true;
    }
    // True once the client size was set: a real window then keeps that client size exactly,
    // whatever its frame; otherwise it keeps the outer size.
    bool ClientSized() const { return clientSized_; }

    TColor Color = RGBColor(212, 208, 200);
    TControlFont Font;
    bool Scaled = true;
    TNotifyEvent OnCreate;
    // Raised by Close, before the form hides or the application ends.
    TNotifyEvent OnClose;

    // The menu whose items' shortcuts work anywhere on this form; null: none.
    TPopupMenu* ShortCuts = nullptr;

    // The close box: the main form ends the application, any other form only hides.
    void Close();
    // Shows the form and brings it to the front with the keyboard's focus.
    void Show();
    // The form's buttons by tab order: the keyboard's order, the first has the first focus.
    std::vector<TButton*> ButtonsInTabOrder() const;
    // The context menu the form opens from the keyboard: the first of its controls' menus.
    TPopupMenu* ContextMenu() const;
    // Every control the keyboard reaches, by tab order.
    std::vector<TWinControl*> TabStops() const;
    // The labels that name a field (their FocusControl), in the order they were made.
    std::vector<TLabel*> FieldLabels() const;
    // A key pressed on the form ("Ctrl+M"): runs the matching item of ShortCuts. False when no
    // enabled item has that shortcut.
    bool PressShortCut(const std::string& shortCut);

    TForm* ParentForm() override { return this; }
    // True once construction has completed and the backend mirrors the form.
    bool Realised() const { return realised_; }
    void ControlChanged(TControl& control);

private:
    friend class TApplication;
    bool realised_ = false;
    bool clientSized_ = false;
};
