/*
 * Builds the component tree and reports changes to the form that holds a control. A component
 * enters its owner's list, which settles who deletes it; a control also enters its parent's list,
 * which leads up to its form. The setters store a value only when it differs and then call
 * Changed, and the form decides whether the backend hears of it.
 */
#include "forms/Controls.h"

#include "forms/Form.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent() {
    // Newest first, so children go before the parents that hold them.
    while (!owned_.empty()) {
        // Taken off the list and cut from its owner before the delete, so that its own destructor
        // does not search the list being emptied here.
        TComponent* last = owned_.back();
        owned_.pop_back();
        last->owner_ = nullptr;
        delete last;
    }
    if (owner_) {
        auto& siblings = owner_->owned_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

TControl::TControl(TComponent* owner, TControl* parent) : TComponent(owner), parent_(parent) {
    if (parent_) parent_->children_.push_back(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Changed();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed();
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    Changed();
}

void TControl::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    Changed();
}

void TControl::SetHint(const std::string& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    Changed();
}

void TControl::SetAccessibleName(const std::string& name) {
    if (name == AccessibleName) return;
    AccessibleName = name;
    Changed();
}

// The climb ends at a form, which returns itself. Without a form above, the result is null and
// Changed does nothing.
TForm* TControl::ParentForm() {
    return parent_ ? parent_->ParentForm() : nullptr;
}

void TControl::Changed() {
    if (TForm* form = ParentForm()) form->ControlChanged(*this);
}
