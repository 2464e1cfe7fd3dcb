/*
 * Keeps two stacks of whole scenes: Record pushes the scene before a change, and Undo and Redo pop
 * one stack and push the caller's current scene on the other.
 */
#include "app/scene/SceneHistory.h"

void TSceneHistory::Record(const TScene& before, const void* group) {
    redo_.clear();
    if (group && group == group_ && !undo_.empty()) return;
    group_ = group;
    undo_.push_back(before);
    if (undo_.size() > kDepth) undo_.erase(undo_.begin());
}

namespace {

// The last scene of from, with current kept on to for the way back.
TScene Step(std::vector<TScene>& from, std::vector<TScene>& to, const TScene& current) {
    if (from.empty()) return current;
    TScene next = from.back();
    from.pop_back();
    to.push_back(current);
    return next;
}

} // namespace

TScene TSceneHistory::Undo(const TScene& current) {
    // Forgetting the group makes the next change a step of its own, even one from the same field.
    group_ = nullptr;
    return Step(undo_, redo_, current);
}

TScene TSceneHistory::Redo(const TScene& current) {
    group_ = nullptr;
    return Step(redo_, undo_, current);
}

void TSceneHistory::Clear() {
    undo_.clear();
    redo_.clear();
    group_ = nullptr;
}
