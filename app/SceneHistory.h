#pragma once
// Undo and redo: the scenes the user left behind, whole values, so that undoing every change
// returns the very first scene's bits. Every change of the current scene goes through ChangeScene.
#include "Scene.h"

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

extern TSceneHistory SceneHistory;

// The current scene is about to go from before to next: one step to undo (of group, see Record),
// where they differ. The caller then makes next the current scene.
void RecordSceneChange(const TScene& before, const TScene& next, const void* group = nullptr);

// Back to the scene before the last change, or forward again: the Transform window's fields
// follow, and the picture is drawn afresh.
void UndoScene();
void RedoScene();
