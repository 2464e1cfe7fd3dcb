#pragma once
// Hears every change of the current scene for as long as its owner (a window) lives.
#include "app/scene/CurrentScene.h"
#include "forms/Controls.h"

#include <utility>

class TSceneListener : public TComponent {
public:
    TSceneListener(TComponent* owner, TCurrentScene::TListener listener) : TComponent(owner) {
        Scene.Listen(this, std::move(listener));
    }
    ~TSceneListener() override { Scene.Forget(this); }
};
