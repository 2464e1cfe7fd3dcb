#pragma once
// The whole program started headlessly, as the export tool starts it.
#include "app/ControlPanel.h"
#include "app/LinearTransform.h"
#include "app/ScenePicture.h"
#include "app/TransformWindow.h"
#include "app/scene/CurrentScene.h"
#include "app/scene/SceneHistory.h"
#include "forms/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

struct HeadlessProgram {
    THeadlessBackend backend;
    TApplication app{backend};

    HeadlessProgram() { StartLinearTransform(app); }
    void PressDraw(int times = 1) {
        for (int i = 0; i < times; ++i)
            Control_Panel->Button1->Click();
    }
    TBitmap& Picture() { return *Draw2D->Image1->Picture->Bitmap(); }
};

// The picture linear-transform-export --presses 1 writes for this scene, from a program of its
// own beside any that runs.
inline std::vector<std::uint8_t> ExportedPicture(const TScene& scene) {
    const TScene kept = Scene;
    TControl_Panel* const panel = Control_Panel;
    TDraw2D* const draw = Draw2D;
    TTransformWindow* const transform = TransformWindow;
    const TSceneHistory history = Scene.History();
    Scene = scene;
    std::vector<std::uint8_t> bytes;
    {
        HeadlessProgram program;
        program.PressDraw();
        bytes = program.Picture().Bytes();
    }
    Scene = kept;
    Control_Panel = panel;
    Draw2D = draw;
    TransformWindow = transform;
    Scene.History() = history;
    return bytes;
}

// Tests on the program started on the design's scene and drawn once; the scene is the design's
// again after each.
class DrawnProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene = DesignScene();
        program.emplace();
        program->PressDraw();
    }
    void TearDown() override {
        program.reset();
        Scene = DesignScene();
    }
    TImage& Image() { return *Draw2D->Image1; }
    std::optional<HeadlessProgram> program;
};
