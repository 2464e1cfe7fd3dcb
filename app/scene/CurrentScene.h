#pragma once
// The scene "Draw" plots, and the one way it changes: a change is one step to undo (none where
// nothing differs), undo and redo go back and forth, and every listener is told of each change.
// The windows change the scene by asking it, and follow it by listening; it knows none of them.
#include "app/scene/Scene.h"
#include "app/scene/SceneHistory.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TCurrentScene {
public:
    // Told the new current scene, and who asked for the change (null for undo and redo).
    using TListener = std::function<void(const TScene& scene, const void* source)>;

    const TScene& Get() const { return scene_; }
    operator const TScene&() const { return scene_; }
    const TScene* operator->() const { return &scene_; }
    // The scene set as it is, nothing recorded and no one told: what the program starts with.
    TCurrentScene& operator=(const TScene& scene) {
        scene_ = scene;
        return *this;
    }
    // Likewise, a part of it set in place.
    TScene& Setup() { return scene_; }

    // next becomes the current scene, one step to undo where it differs (see TSceneHistory for
    // group); every listener is told, even where nothing differs. A listener's fault is raised
    // once all have been told. remark is what the change says of itself in words.
    void Change(const TScene& next, const void* source = nullptr, const void* group = nullptr,
                std::string remark = {});
    // The last change's remark, for a window that shows messages: none after undo and redo.
    const std::string& Remark() const { return remark_; }
    // Back to the scene before the last change, or forward again; nothing where there is none.
    void Undo();
    void Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    TSceneHistory& History() { return history_; }

    // who hears every change until it is forgotten.
    void Listen(const void* who, TListener listener);
    void Forget(const void* who);

private:
    void Tell(const void* source);

    TScene scene_ = DesignScene();
    TSceneHistory history_;
    std::string remark_;
    std::vector<std::pair<const void*, TListener>> listeners_;
};

// The program's current scene: the design's unless the program was started with another.
extern TCurrentScene Scene;
