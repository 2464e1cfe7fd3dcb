// Grabbing the picture: handles, drags, pans, the wheel and the keys, each drop one step to undo,
// and the picture after it the export of the new scene.
#include "app/PictureGrab.h"
#include "app/ControlPanel.h"
#include "app/ScenePicture.h"
#include "app/TransformWindow.h"
#include "app/scene/CurrentScene.h"
#include "app/scene/DoubleText.h"
#include "app/scene/PictureHandles.h"
#include "app/scene/SceneHistory.h"
#include "app/scene/Steps.h"
#include "forms/Menus.h"
#include "plot/Overlays.h"
#include "tests/HeadlessProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

bool SameBits(const TScene& a, const TScene& b) {
    return std::memcmp(&a.matrix, &b.matrix, sizeof a.matrix) == 0 &&
           std::memcmp(&a.A, &b.A, sizeof a.A) == 0 && std::memcmp(&a.B, &b.B, sizeof a.B) == 0 &&
           std::memcmp(&a.C, &b.C, sizeof a.C) == 0 &&
           std::memcmp(&a.window, &b.window, sizeof a.window) == 0 && a.fit == b.fit &&
           a.steps == b.steps && a.show == b.show;
}

class PictureGrabTest : public DrawnProgramTest {
protected:
    // Where a world point is on the picture, as the press rounds it.
    std::pair<int, int> PixelOf(double x, double y) {
        return {Draw2D->ScreenX(x), Draw2D->ScreenY(y)};
    }
    void Drag(std::pair<int, int> from, std::pair<int, int> to, TShiftState shift = 0) {
        Image().UserMouseDown(TMouseButton::mbLeft, shift | ssLeft, from.first, from.second);
        const int steps = 4;
        for (int i = 1; i <= steps; ++i)
            Image().UserMouseMove(shift | ssLeft, from.first + (to.first - from.first) * i / steps,
                                  from.second + (to.second - from.second) * i / steps);
        Image().UserMouseUp(TMouseButton::mbLeft, shift, to.first, to.second);
    }
    void ExpectPictureIsTheExport() {
        EXPECT_EQ(program->Picture().Bytes(), ExportedPicture(Scene));
    }
};

TEST_F(PictureGrabTest, DraggingACornerMovesItSnappedAndUndoGivesBackTheBits) {
    const TScene first = Scene;
    const std::vector<std::uint8_t> firstPicture = program->Picture().Bytes();
    // The design's ticks are a unit apart: drops snap to quarters.
    Drag(PixelOf(4, 1), PixelOf(6.3, 2.1));
    EXPECT_EQ(Scene->B, (TVector3{6.25, 2, 1}));
    EXPECT_EQ(Scene->matrix, first.matrix); // M stays
    EXPECT_TRUE(program->backend.reports.empty());
    ExpectPictureIsTheExport();
    EXPECT_EQ(Image().Note(), "");

    // Five pixels snap back to where C was: nothing changes. With Shift the drop is the pixel's
    // own world point.
    const auto at = PixelOf(1, 4);
    Drag(at, {at.first + 5, at.second});
    EXPECT_EQ(Scene->C, first.C);
    Drag(at, {at.first + 5, at.second}, ssShift);
    EXPECT_EQ(Scene->C.x, (at.first + 5 - Draw2D->ShiftX) / Draw2D->ScaleX);
    EXPECT_EQ(Scene->C.y, (Draw2D->ShiftY - at.second) / Draw2D->ScaleY);

    // Each drop is one step: back through all of them to the first bits, and forward again.
    ASSERT_TRUE(Draw2D->PressShortCut("Ctrl+Z"));
    ASSERT_TRUE(Draw2D->PressShortCut("Ctrl+Z"));
    EXPECT_TRUE(SameBits(Scene, first));
    EXPECT_EQ(program->Picture().Bytes(), firstPicture);
    EXPECT_FALSE(Draw2D->PressShortCut("Ctrl+Z"));
    ASSERT_TRUE(Draw2D->PressShortCut("Ctrl+Y"));
    EXPECT_EQ(Scene->B, (TVector3{6.25, 2, 1}));
    ASSERT_TRUE(Draw2D->PressShortCut("Ctrl+Shift+Z"));
    ExpectPictureIsTheExport();
}

TEST_F(PictureGrabTest, DraggingAnImageCornerMakesTheMapThatMovesOnlyIt) {
    const TScene first = Scene;
    TVector3 a1, b1, c1;
    Draw2D->TransformTriangle(first.A, first.B, first.C, first.matrix, a1, b1, c1);
    // A1 is (5, 6): dropped at (7, 8.5).
    Drag(PixelOf(a1.x, a1.y), PixelOf(7, 8.5));
    TVector3 a, b, c;
    Draw2D->TransformTriangle(Scene->A, Scene->B, Scene->C, Scene->matrix, a, b, c);
    // In doubles, to their last bits.
    EXPECT_NEAR(a.x, 7, 1e-14);
    EXPECT_NEAR(a.y, 8.5, 1e-14);
    EXPECT_NEAR(b.x, b1.x, 1e-14);
    EXPECT_NEAR(b.y, b1.y, 1e-14);
    EXPECT_NEAR(c.x, c1.x, 1e-14);
    EXPECT_NEAR(c.y, c1.y, 1e-14);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Scene->matrix[row][2], first.matrix[row][2]); // the third column is kept
    EXPECT_EQ(Scene->A, first.A);
    ExpectPictureIsTheExport();
}

// Where steps make M, an image corner dropped elsewhere keeps them and adds the steps that make
// the new M; where no step can (their product flattens the plane), they give way, in words.
TEST_F(PictureGrabTest, DraggingAnImageCornerKeepsTheStepsThatMakeM) {
    struct Case {
        const char* steps;
        const char* after; // the scene's steps after the drop
    };
    const Case cases[] = {
        {"rotate 90 about 1 1", "rotate 90 about 1 1; matrix 1 0.4 0 0.6; translate 0 1.2"},
        {"translate 2 3; scale 2", "translate 2 3; scale 2; matrix 1 -0.2 0 0.8; translate 0 4"},
        {"scale 0 1; translate 4 5", ""},
    };
    for (const Case& c : cases) {
        TScene start = DesignScene();
        start.steps = c.steps;
        std::vector<TStep> steps;
        ASSERT_FALSE(ReadSteps(start.steps, steps));
        start.matrix = StepsMatrix(steps);
        start.window = {-6, 12, -6, 12};
        Scene.Change(start);
        Scene.History().Clear();
        ASSERT_TRUE(Control_Panel->PressShortCut("Ctrl+M"));
        TVector3 a1, b1, c1;
        Draw2D->TransformTriangle(start.A, start.B, start.C, start.matrix, a1, b1, c1);
        const auto to = PixelOf(a1.x, a1.y + 2);
        Drag(PixelOf(a1.x, a1.y), to);
        EXPECT_EQ(Scene->steps, c.after) << c.steps;
        if (*c.after) {
            std::vector<TStep> now;
            ASSERT_FALSE(ReadSteps(Scene->steps, now));
            EXPECT_EQ(Scene->matrix, StepsMatrix(now)) << c.steps;
            EXPECT_EQ(TransformWindow->MessageLabel->Caption(), "");
        } else {
            EXPECT_EQ(TransformWindow->MessageLabel->Caption(),
                      "The steps gave way to the matrix: no step after them makes the new M");
        }
        // A1 where it was dropped, the other corners where they were.
        TVector3 a, b, cc;
        Draw2D->TransformTriangle(Scene->A, Scene->B, Scene->C, Scene->matrix, a, b, cc);
        EXPECT_NEAR(a.x, a1.x, 1e-12) << c.steps;
        EXPECT_NEAR(a.y, a1.y + 2, 1e-12) << c.steps;
        EXPECT_NEAR(b.x, b1.x, 1e-12) << c.steps;
        EXPECT_NEAR(cc.y, c1.y, 1e-12) << c.steps;
        ExpectPictureIsTheExport();
        // One step to undo, and the message goes with it.
        ASSERT_TRUE(Draw2D->PressShortCut("Ctrl+Z"));
        EXPECT_TRUE(SameBits(Scene, start)) << c.steps;
        EXPECT_EQ(TransformWindow->MessageLabel->Caption(), "");
    }
    EXPECT_TRUE(program->backend.reports.empty());
}

TEST_F(PictureGrabTest, WhereHandlesOverlapTheImagesWinAndADegenerateTriangleOffersNone) {
    TScene scene = DesignScene();
    scene.matrix = TMatrix3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; // the image covers ABC
    const TPictureMapping map = TPictureMapping::Of(*Draw2D);
    const std::vector<THandleSpot> spots = HandleSpots(scene, map);
    const auto b = PixelOf(4, 1);
    ASSERT_TRUE(HandleAt(spots, b.first + 5, b.second));
    EXPECT_EQ(HandleAt(spots, b.first + 5, b.second)->handle, THandle::B1);
    EXPECT_FALSE(HandleAt(spots, b.first + 7, b.second)); // beyond 6 pixels

    scene.C = {8, 2, 1}; // on the line through A and B
    for (const THandleSpot& s : HandleSpots(scene, map))
        EXPECT_LT(s.handle, THandle::A1) << HandleName(s.handle);
    // The basis tips are offered where the basis is shown.
    scene.show = kShowBasis;
    bool tip = false;
    for (const THandleSpot& s : HandleSpots(scene, map))
        tip = tip || s.handle == THandle::E1;
    EXPECT_TRUE(tip);
}

TEST_F(PictureGrabTest, ABasisTipMovesItsRowOfM) {
    Scene.Setup().show = kShowBasis;
    DrawSceneAfresh();
    const TMatrix3 before = Scene->matrix;
    // e1·M is (-2, -1) from the origin's image (5, 6): at (3, 5).
    Drag(PixelOf(3, 5), PixelOf(6, 5));
    EXPECT_EQ(Scene->matrix[0][0], 1);
    EXPECT_EQ(Scene->matrix[0][1], -1);
    EXPECT_EQ(Scene->matrix[1][0], before[1][0]);
    EXPECT_EQ(Scene->matrix[2][0], before[2][0]);
    ExpectPictureIsTheExport();
}

TEST_F(PictureGrabTest, EmptySpaceAndTheWheelMoveTheViewAndFitGoesOff) {
    Scene.Setup().fit = true;
    DrawSceneAfresh();
    const TScene first = Scene;
    const double x0 = Draw2D->XMin, y0 = Draw2D->YMax, scaleX = Draw2D->ScaleX;
    Drag({400, 450}, {350, 480});
    EXPECT_FALSE(Scene->fit);
    EXPECT_EQ(Scene->window.xmin, Tidy(x0 + 50 / scaleX));
    EXPECT_EQ(Scene->window.ymax, Tidy(y0 + 30 / Draw2D->ScaleY));
    EXPECT_EQ(Scene->A, first.A);
    ExpectPictureIsTheExport();

    // A notch zooms in about the pointer: the world point under it stays.
    const TPictureMapping map = TPictureMapping::Of(*Draw2D);
    const double wx = map.WorldX(100), width = Scene->window.xmax - Scene->window.xmin;
    Image().UserMouseWheel(0, 120, 100, 300);
    EXPECT_NEAR(Scene->window.xmax - Scene->window.xmin, width / 1.25, 1e-12);
    EXPECT_NEAR(TPictureMapping::Of(*Draw2D).WorldX(100), wx, 1e-12);
    // Half notches add up.
    Image().UserMouseWheel(0, -60, 100, 300);
    const TWorldWindow zoomed = Scene->window;
    Image().UserMouseWheel(0, -60, 100, 300);
    EXPECT_NE(Scene->window, zoomed);
    ExpectPictureIsTheExport();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Draw2D->PressShortCut("Ctrl+Z"));
    EXPECT_TRUE(SameBits(Scene, first));
}

// A press and release that stray no further than the platform's drag distance (the headless
// backend's is 4 pixels) change nothing and record nothing, on a corner or on empty space.
TEST_F(PictureGrabTest, APressWithoutADragChangesNothing) {
    Scene.Setup().fit = true;
    DrawSceneAfresh();
    const TScene first = Scene;
    const std::vector<std::uint8_t> picture = program->Picture().Bytes();
    const auto c = PixelOf(first.C.x, first.C.y);
    for (const auto& at : {std::pair{400, 450}, c})
        for (const auto& to : {at, std::pair{at.first + 4, at.second - 4}}) {
            Drag(at, to);
            Drag(at, to, ssShift);
        }
    EXPECT_TRUE(SameBits(Scene, first));
    EXPECT_EQ(program->Picture().Bytes(), picture);
    EXPECT_FALSE(Scene.CanUndo());
    EXPECT_EQ(Image().Note(), "");
    // One pixel further is a drag.
    Drag({400, 450}, {405, 450});
    EXPECT_FALSE(Scene->fit);
    EXPECT_TRUE(Scene.CanUndo());
    EXPECT_TRUE(program->backend.reports.empty());
}

TEST_F(PictureGrabTest, AFaultWhileDraggingIsReportedOnceOnReleaseAndTheLastGoodSceneKept) {
    // A window a thousandth wide, where C1 lies 200 pixels short of int32's end: panning 300
    // pixels on takes it beyond.
    Scene.Setup().window = {-4287.966894, -4287.965894, -1, 13};
    DrawSceneAfresh();
    ASSERT_TRUE(program->backend.reports.empty());
    Image().UserMouseDown(TMouseButton::mbLeft, ssLeft, 100, 250);
    Image().UserMouseMove(ssLeft, 200, 250);
    const TScene good = PanScene(Scene, Scene->window, TPictureMapping::Of(*Draw2D), 100, 0);
    Image().UserMouseMove(ssLeft, 400, 250);
    Image().UserMouseMove(ssLeft, 410, 250);
    EXPECT_TRUE(program->backend.reports.empty());
    Image().UserMouseUp(TMouseButton::mbLeft, 0, 420, 250);
    ASSERT_EQ(program->backend.reports.size(), 1u);
    EXPECT_EQ(program->backend.reports[0], "Invalid floating point operation");
    EXPECT_EQ(Scene->window, good.window);
    ExpectPictureIsTheExport();
}

TEST_F(PictureGrabTest, TheDescriptionChangesOnReleaseAndTheNoteShowsWhileDragging) {
    const std::string before = Image().Describe();
    const auto b = PixelOf(4, 1);
    Image().UserMouseDown(TMouseButton::mbLeft, ssLeft, b.first, b.second);
    EXPECT_EQ(Image().Cursor(), TCursor::crDrag);
    Image().UserMouseMove(ssLeft, b.first + 30, b.second);
    EXPECT_EQ(Image().Note().rfind("B (", 0), 0u) << Image().Note();
    EXPECT_EQ(Image().Describe(), before);
    Image().UserMouseUp(TMouseButton::mbLeft, 0, b.first + 30, b.second);
    EXPECT_NE(Image().Describe(), before);
    EXPECT_EQ(Image().Note(), "");
    // Hovering: the grab hand over a handle only.
    Image().UserMouseMove(0, 5, 5);
    EXPECT_EQ(Image().Cursor(), TCursor::crDefault);
    const auto c = PixelOf(1, 4);
    Image().UserMouseMove(0, c.first + 2, c.second);
    EXPECT_EQ(Image().Cursor(), TCursor::crHandPoint);
}

TEST_F(PictureGrabTest, EscapeOrAnUndoDuringADragGivesItUp) {
    const TScene first = Scene;
    const std::vector<std::uint8_t> firstPicture = program->Picture().Bytes();
    const auto b = PixelOf(4, 1);
    Image().UserMouseDown(TMouseButton::mbLeft, ssLeft, b.first, b.second);
    Image().UserMouseMove(ssLeft, b.first + 40, b.second);
    EXPECT_TRUE(Image().UserKeyDown("Esc"));
    Image().UserMouseUp(TMouseButton::mbLeft, 0, b.first + 40, b.second);
    EXPECT_TRUE(SameBits(Scene, first));
    EXPECT_EQ(program->Picture().Bytes(), firstPicture);
    EXPECT_FALSE(Draw2D->PressShortCut("Ctrl+Z"));

    Drag(b, {b.first + 40, b.second}); // one step to undo
    const auto moved = PixelOf(Scene->B.x, Scene->B.y);
    Image().UserMouseDown(TMouseButton::mbLeft, ssLeft, moved.first, moved.second);
    Image().UserMouseMove(ssLeft, moved.first, moved.second + 40);
    ASSERT_TRUE(Draw2D->PressShortCut("Ctrl+Z"));
    Image().UserMouseMove(ssLeft, moved.first, moved.second + 50);
    Image().UserMouseUp(TMouseButton::mbLeft, 0, moved.first, moved.second + 50);
    EXPECT_TRUE(SameBits(Scene, first));
    EXPECT_EQ(program->Picture().Bytes(), firstPicture);
}

// A scene of the same window drawn over the last one puts back only what its triangles covered:
// each picture is still the export's, faults between them included.
TEST_F(PictureGrabTest, RedrawsOverTheKeptAxesAreTheFreshPictures) {
    std::mt19937 random(20261218);
    const auto number = [&](double lo, double hi) {
        return std::round(std::uniform_real_distribution<double>(lo, hi)(random) * 4) / 4;
    };
    std::vector<TScene> scenes;
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int i = 0; i < 60; ++i) {
        TScene scene = DesignScene();
        TVector3* corners[3] = {&scene.A, &scene.B, &scene.C};
        for (TVector3* c : corners)
            *c = {number(-4, 12), number(-3, 15), 1};
        if (i % 7 == 3) scene.B.x = 1e7;        // far off the picture
        if (i % 11 == 5) scene.C = {3e9, 0, 1}; // beyond int32 on the picture: a fault
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                scene.matrix[r][c] = number(-3, 3);
        scene.window = i % 13 == 12 ? TWorldWindow{-5, 5, -5, 5} : DesignScene().window;
        try {
            DrawSceneAfresh(scene);
        } catch (const std::exception&) {
            continue;
        }
        scenes.push_back(scene);
        pictures.push_back(program->Picture().Bytes());
    }
    ASSERT_GT(scenes.size(), 40u);
    for (std::size_t i = 0; i < scenes.size(); ++i)
        EXPECT_EQ(pictures[i], ExportedPicture(scenes[i])) << i;
}

TEST_F(PictureGrabTest, NoHandlesWhereThePictureIsNotTheScenes) {
    program->PressDraw(); // a second press over the first
    const TScene first = Scene;
    const auto b = PixelOf(4, 1);
    Drag(b, {b.first + 40, b.second});
    EXPECT_TRUE(SameBits(Scene, first));
    EXPECT_FALSE(Draw2D->PressShortCut("Ctrl+Z"));
}

TEST_F(PictureGrabTest, TheKeyboardGoesThroughTheHandlesAndMovesOneBySnapSteps) {
    const TScene first = Scene;
    ASSERT_TRUE(Image().UserKeyDown("Tab")); // the image's corners come first
    EXPECT_EQ(Image().Note().find("A1"), Image().Note().find(' ') + 1) << Image().Note();
    ASSERT_TRUE(Image().UserKeyDown("Tab"));
    ASSERT_TRUE(Image().UserKeyDown("Tab"));
    ASSERT_TRUE(Image().UserKeyDown("Tab")); // A
    ASSERT_TRUE(Image().UserKeyDown("Right"));
    ASSERT_TRUE(Image().UserKeyDown("Right"));
    ASSERT_TRUE(Image().UserKeyDown("Up"));
    EXPECT_EQ(Scene->A, (TVector3{0.5, 0.25, 1}));
    EXPECT_EQ(Image().Describe().rfind("A at (0.5, 0.25). ", 0), 0u) << Image().Describe();
    EXPECT_TRUE(Image().UserKeyDown("Esc"));
    EXPECT_FALSE(Image().UserKeyDown("Right")); // let go
    ExpectPictureIsTheExport();
    // The moves of one handle in a row are one step.
    ASSERT_TRUE(Draw2D->PressShortCut("Ctrl+Z"));
    EXPECT_TRUE(SameBits(Scene, first));
    // Past the last handle, Tab leaves the picture.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(Image().UserKeyDown("Tab"));
    EXPECT_FALSE(Image().UserKeyDown("Tab"));
}

} // namespace
