#pragma once
// A fixture: the whole program started headlessly on the design's scene, Draw pressed once; the
// scene is the design's again after each test, for the next.
#include "app/LinearTransform.h"
#include "app/scene/CurrentScene.h"
#include "forms/StdCtrls.h"
#include "tests/HeadlessProgram.h"

#include <gtest/gtest.h>

#include <optional>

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
