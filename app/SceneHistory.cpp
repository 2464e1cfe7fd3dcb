/*
 * Moves whole scenes between two stacks: a recorded change saves the scene left behind, and undo
 * and redo each push the current scene onto the opposite stack before it is replaced.
 */
#include "SceneHistory.h"

#include "ControlPanel.h"
#include "TransformPlayer.h"
#include "TransformWindow.h"

TSceneHistory SceneHistory;

namespace {

void GoTo(const TScene& scene) {
    // Comes first because stopping a play redraws the scene still current; the new one is drawn
    // last.
    StopTransformPlay();
    Scene = scene;
    if (TransformWindow && TransformWindow->Visible()) TransformWindow->LoadScene();
    DrawSceneAfresh();
}

} // namespace

void TSceneHistory::Record(const TScene& before, const void* group) {
    redo_.clear();
    // Typing 1, 12, 125 in one field keeps only the scene before the 1.
    if (group && group == group_ && !undo_.empty()) return;
    group_ = group;
    undo_.push_back(before);
    if (undo_.size() > kDepth) undo_.erase(undo_.begin());
}

TScene TSceneHistory::Undo(const TScene& current) {
    // Ends the group, so that further typing in the same field starts a new step.
    group_ = nullptr;
    if (undo_.empty()) return current;
    TScene back = undo_.back();
    undo_.pop_back();
    redo_.push_back(current);
    return back;
}

TScene TSceneHistory::Redo(const TScene& current) {
    group_ = nullptr;
    if (redo_.empty()) return current;
    TScene forward = redo_.back();
    redo_.pop_back();
    undo_.push_back(current);
    return forward;
}

void TSceneHistory::Clear() {
    undo_.clear();
    redo_.clear();
    group_ = nullptr;
}

void RecordSceneChange(const TScene& before, const TScene& next, const void* group) {
    // Leaving here also spares the redo stack, which Record would empty.
    if (before == next) return;
    SceneHistory.Record(before, group);
}

void UndoScene() {
    if (SceneHistory.CanUndo()) GoTo(SceneHistory.Undo(Scene));
}

void RedoScene() {
    if (SceneHistory.CanRedo()) GoTo(SceneHistory.Redo(Scene));
}
