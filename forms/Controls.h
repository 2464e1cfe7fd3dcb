#pragma once
// The component tree: owners free what they own; parents place what they hold.
#include <functional>
#include <string>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return owned_; }

private:
    TComponent* owner_;
    std::vector<TComponent*> owned_;
};

enum class TAlign { alNone, alClient };

class TForm;
class TPopupMenu;

class TControl : public TComponent {
public:
    TControl(TComponent* owner, TControl* parent);

    TControl* Parent() const { return parent_; }
    const std::vector<TControl*>& Controls() const { return children_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Visible() const { return visible_; }
    // A disabled control is shown greyed and takes no input.
    bool Enabled() const { return enabled_; }
    TAlign Align() const { return align_; }
    const std::string& Caption() const { return caption_; }
    // Shown while the pointer rests on the control (a tooltip); empty: nothing.
    const std::string& Hint() const { return hint_; }
    // What a screen reader calls the control; empty: its caption.
    std::string AccessibleName;

    // Opened by a right click, Shift+F10 or the Menu key on the control; null: none.
    TPopupMenu* PopupMenu = nullptr;

    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    virtual void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    virtual void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetAlign(TAlign align);
    void SetCaption(const std::string& caption);
    void SetHint(const std::string& hint);
    void SetAccessibleName(const std::string& name);

    // The form this control sits on (itself for a form).
    virtual TForm* ParentForm();

protected:
    // Tells the backend that something it mirrors has changed.
    void Changed();

private:
    TControl* parent_;
    std::vector<TControl*> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TAlign align_ = TAlign::alNone;
    std::string caption_;
    std::string hint_;
};
