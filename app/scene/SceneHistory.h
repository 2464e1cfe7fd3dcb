#pragma once
// Undo and redo: the scenes the user left behind, whole values, so that undoing every change
// returns the very first scene's bits.
#include "app/scene/Scene.h"

#include <cstddef>
#include <vector>

class TSceneHistory {
public:
    // The oldest scenes go once there are more than this many to go back to.
    static constexpr std::size_t kDepth = 500;

    // The scene was before; a change that ends nothing to redo. Changes of one group in a row
    // (the keystrokes in one field, the notches of one turn of the wheel) are one step.
    void Record(const TScene& before, const void* group = nullptr);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoSteps() const { return undo_.size(); }
    // The scene to go back (or forward) to from current; current is kept for the way back.
    TScene Undo(const TScene& current);
    TScene Redo(const TScene& current);
    void Clear();

private:
    std::vector<TScene> undo_, redo_;
    const void* group_ = nullptr;
};
