// The motion from the identity to the matrix: its frames, and its play in the drawing window.
#include "app/scene/TransformMotion.h"
#include "app/ControlPanel.h"
#include "app/MotionFrames.h"
#include "app/PictureMenu.h"
#include "app/ScenePicture.h"
#include "app/TransformPlayer.h"
#include "app/scene/CurrentScene.h"
#include "forms/Menus.h"
#include "tests/HeadlessProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The name goes into the failure trace, as the loops run many scenes within one test.
struct NamedScene {
    const char* name;
    TScene scene;
};

// Everything but the matrix and the fit stays as in the design scene, so a difference between
// pictures comes from these two.
TScene WithMatrix(TMatrix3 matrix, bool fit) {
    TScene scene = DesignScene();
    scene.matrix = matrix;
    scene.fit = fit;
    return scene;
}

// Covers turns, straight paths, a singular matrix and a perspective column, each of which the
// motion must bring from the identity to its end.
std::vector<NamedScene> Scenes() {
    return {
        {"design", DesignScene()},
        {"rotation by 90 degrees, fitted", WithMatrix({{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}, true)},
        {"rotation by 90 degrees about (1, 1)",
         WithMatrix({{{0, 1, 0}, {-1, 0, 0}, {2, 0, 1}}}, false)},
        {"rotation by 180 degrees about (10, 0), fitted",
         WithMatrix({{{-1, 0, 0}, {0, -1, 0}, {20, 0, 1}}}, true)},
        {"projection onto the x axis", WithMatrix({{{1, 0, 0}, {0, 0, 0}, {0, 0, 1}}}, false)},
        {"a perspective row, fitted", WithMatrix({{{1, 0, 0.5}, {0, 1, 0.25}, {2, 1, 1}}}, true)},
        // Found by fuzzing: late frames lie wholly off the picture.
        {"an image off the picture", WithMatrix({{{10, 20, 0}, {10, 20, 1}, {21, 0, 1}}}, false)},
    };
}

// The frame's picture, as the play and the export tool draw it.
void DrawFrame(const TScene& scene, TMotionTime t) {
    DrawSceneAfresh(SceneAtTime(scene, t));
}

// The result refers into Draw2D->Drawn, so callers copy it before they draw another frame.
const TDrawnTransform& LastTransform() {
    const TDrawnTransform* last = nullptr;
    // Later items overwrite earlier ones, which leaves the transform that was drawn last.
    for (const TDrawnItem& item : Draw2D->Drawn.items)
        if (const auto* t = std::get_if<TDrawnTransform>(&item)) last = t;
    EXPECT_NE(last, nullptr);
    return *last;
}

// The scene of the motion's last frame: the scene itself, drawn in the motion's window (with fit,
// one that holds every frame).
TScene LastFrameScene(TScene scene) {
    // The window has to be worked out while fit still has its value from the scene; only then is
    // fit turned off, so that drawing keeps this window instead of choosing one for the last frame
    // alone.
    scene.window = MotionWindow(scene, TSceneMotion(scene));
    scene.fit = false;
    return scene;
}

TEST(MotionFrames, StartOnTheTriangleEndOnThePressAndKeepOneWindow) {
    for (const NamedScene& named : Scenes()) {
        SCOPED_TRACE(named.name);
        const std::vector<std::uint8_t> press = ExportedPicture(LastFrameScene(named.scene));
        HeadlessProgram program;
        // At time 0 the matrix is still the identity, so each image point q must equal its
        // original p exactly.
        DrawFrame(named.scene, {0, kMotionSteps});
        const TDrawnTransform start = LastTransform();
        EXPECT_EQ(start.q1, start.p1);
        EXPECT_EQ(start.q2, start.p2);
        EXPECT_EQ(start.q3, start.p3);
        // The window is the first item of the drawing record; front() relies on that order.
        const auto window = [] { return std::get<TDrawnWindow>(Draw2D->Drawn.items.front()); };
        const TDrawnWindow first = window();
        // The play's quick frames are the fresh presses' pictures, facts and all.
        TMotionFrames quick(named.scene);
        // One TMotionFrames serves all the steps in turn, as in a play, so anything it carries
        // from frame to frame is tested too.
        for (int k = 1; k <= kMotionSteps; ++k) {
            DrawFrame(named.scene, {double(k), kMotionSteps});
            ASSERT_EQ(window(), first) << "frame " << k;
            // Picture and record are copied here, because the quick frame is drawn into the same
            // window and replaces both.
            const std::vector<std::uint8_t> fresh = program.Picture().Bytes();
            const TPictureRecord facts = Draw2D->Drawn;
            quick.DrawFrame({double(k), kMotionSteps});
            ASSERT_EQ(program.Picture().Bytes(), fresh) << "frame " << k;
            ASSERT_EQ(Draw2D->Drawn.items, facts.items) << "frame " << k;
        }
        // The picture now on show is the quick frame of the last step, which must match a plain
        // press in the motion's window.
        EXPECT_EQ(program.Picture().Bytes(), press);
        // Written as a number, 1 is the same last frame.
        DrawFrame(named.scene, {1, 1});
        EXPECT_EQ(program.Picture().Bytes(), press);
    }
}

TEST(MotionFrames, WhereTheyGoStraightEachVertexIsHalfwayAtTheMidpoint) {
    for (const NamedScene& named : Scenes()) {
        SCOPED_TRACE(named.name);
        // A turning path takes the vertices along arcs, where the halfway point in time is not the
        // midpoint of the straight line.
        if (TMotionPath(named.scene.matrix).Turns()) continue;
        HeadlessProgram program;
        DrawFrame(named.scene, {1, 1});
        const TDrawnTransform end = LastTransform();
        DrawFrame(named.scene, {1, 2});
        const TDrawnTransform half = LastTransform();
        const TDraw2D& d = *Draw2D;
        // Compared as pixels, not as doubles, so the last bits of rounding do not matter. A vertex
        // going from (1, 4) to (7, 13), for instance, should stand on the pixel of (4, 8.5).
        const auto pixelOfMidpoint = [&d](TVector3 p, TVector3 q) {
            return std::pair{d.ScreenX((p.x + q.x) / 2), d.ScreenY((p.y + q.y) / 2)};
        };
        EXPECT_EQ(std::pair(d.ScreenX(half.q2.x), d.ScreenY(half.q2.y)),
                  pixelOfMidpoint(end.p2, end.q2));
        EXPECT_EQ(std::pair(d.ScreenX(half.q1.x), d.ScreenY(half.q1.y)),
                  pixelOfMidpoint(end.p1, end.q1));
    }
}

TEST(MotionFrames, TimesAreReadAsNumbersOrFramesFromZeroToOne) {
    struct Case {
        const char* text;
        // A plain number is kept over 1, and a frame such as 15/45 keeps both its parts unreduced.
        TMotionTime time; // {-1, -1}: refused
    } cases[] = {
        {"0", {0, 1}},       {"1", {1, 1}},       {"0.25", {0.25, 1}}, {"15/45", {15, 45}},
        {"-0", {0, 1}},      {"45/45", {45, 45}}, {"1.5", {-1, -1}},   {"-0.1", {-1, -1}},
        {"46/45", {-1, -1}}, {"1/0", {-1, -1}},   {"1/-2", {-1, -1}},  {"x", {-1, -1}},
        {"", {-1, -1}},      {"nan", {-1, -1}},   {"1/", {-1, -1}},    {"1/2/3", {-1, -1}},
    };
    for (const Case& c : cases) {
        // Starts from a value that no case expects, so a time that was never written cannot pass
        // as read.
        TMotionTime t{-7, -7};
        const std::string why = ReadMotionTime(c.text, t).Why();
        if (c.time.numerator < 0) {
            EXPECT_FALSE(why.empty()) << c.text;
        } else {
            EXPECT_EQ(why, "") << c.text;
            EXPECT_EQ(t, c.time) << c.text;
        }
    }
}

// A program on the headless backend's clock, with the picture's menu.
class PlayTest : public ::testing::Test {
protected:
    HeadlessProgram program;
    // Found through the global Draw2D, which is set only once the program above it has been built.
    TPopupMenu& menu = *Draw2D->Image1->PopupMenu;
    // The items are picked by position, so a new entry above them in the menu shifts both; the
    // caption check in the first test would show it.
    TMenuItem& playItem = *menu.Items()[3];
    TMenuItem& stopItem = *menu.Items()[4];
    // Made from the scene as it stands when the fixture is built. A test that changes the scene
    // must export the new picture for itself.
    std::vector<std::uint8_t> press = ExportedPicture(Scene);

    // Runs the clock until the play ends (or 10 s pass), counting the frames that changed.
    int PlayToTheEnd() {
        int frames = 0;
        std::vector<std::uint8_t> last = program.Picture().Bytes();
        // The limit of 10 s, or 625 ticks of 16 ms, keeps a play that fails to stop from hanging
        // the test.
        for (int ms = 0; ms < 10000 && TransformPlaying(); ms += 16) {
            program.backend.AdvanceClock(16);
            // The comparison adds 1 or 0, so a tick that leaves the picture as it was is not
            // counted as a frame.
            frames += program.Picture().Bytes() != last;
            last = program.Picture().Bytes();
        }
        return frames;
    }
};

TEST_F(PlayTest, PlaysForAboutOneAndAHalfSecondsAndEndsOnThePress) {
    EXPECT_EQ(playItem.Caption, "Show the transform &moving");
    EXPECT_EQ(playItem.ShortCut, "F8");
    EXPECT_FALSE(stopItem.Enabled);
    // Three presses leave wide axes on the picture and the pen at 2. The play must clear both to
    // end on the picture of a single press.
    program.PressDraw(3);
    ASSERT_TRUE(Draw2D->PressShortCut("F8"));
    EXPECT_TRUE(TransformPlaying());
    EXPECT_TRUE(stopItem.Enabled);
    // No word to screen readers until the end.
    const std::string before = Draw2D->Image1->Describe();
    // The three advances add up to 700, 1400 and 1520 ms, so the end must fall after 1400 and no
    // later than 1520.
    program.backend.AdvanceClock(700);
    EXPECT_TRUE(TransformPlaying());
    EXPECT_EQ(Draw2D->Image1->Describe(), before);
    program.backend.AdvanceClock(700);
    EXPECT_TRUE(TransformPlaying());
    program.backend.AdvanceClock(120);
    EXPECT_FALSE(TransformPlaying());
    EXPECT_FALSE(stopItem.Enabled);
    EXPECT_EQ(program.Picture().Bytes(), press);
    EXPECT_EQ(Draw2D->Image1->Describe().rfind(
                  "played the transform; each point moves straight to its image, as a reflection "
                  "cannot be reached by turning: the plane flips over through a line; ",
                  0),
              0u);
    // Played again, it starts afresh and shows every step; its end is heard too.
    playItem.Click();
    EXPECT_GE(PlayToTheEnd(), 40);
    EXPECT_EQ(program.Picture().Bytes(), press);
    // The wording changes from one play to the next, "again" and then without it, so two ends in a
    // row do not read the same.
    EXPECT_EQ(Draw2D->Image1->Describe().rfind("played the transform again; ", 0), 0u);
    playItem.Click();
    PlayToTheEnd();
    EXPECT_EQ(Draw2D->Image1->Describe().rfind("played the transform; ", 0), 0u);
    // A finished play must leave no timer behind on the backend.
    EXPECT_TRUE(program.backend.timers.empty());
    EXPECT_TRUE(program.backend.reports.empty());
}

TEST_F(PlayTest, ATurnSaysNothingOfGoingStraightAndTheWindowSaysWhyAFlipDoes) {
    // A turn by 90 degrees about (1, 1): the last row, (2, 0), is where it takes the origin.
    Scene.Setup().matrix = {{{0, 1, 0}, {-1, 0, 0}, {2, 0, 1}}};
    playItem.Click();
    PlayToTheEnd();
    // "World window" follows at once, which shows that no reason for a straight path was put in
    // between.
    EXPECT_EQ(Draw2D->Image1->Describe().rfind("played the transform; World window", 0), 0u);
    ShowTransformWindow();
    EXPECT_EQ(TransformWindow->MotionLabel->Caption(), "");
    EXPECT_NE(
        TransformWindow->FactsLabel->Caption().find("It is a rotation by 90\u00b0 about (1, 1)."),
        std::string::npos);
    // Box 3, counted from 0 along the rows, is the -1 that starts the second row. With 1 in its
    // place the determinant of the upper 2 x 2 part goes from 1 to -1, so turning can no longer
    // reach the matrix.
    TransformWindow->MatrixEdits[3]->UserEdited("1"); // now the reflection in y = x
    EXPECT_EQ(TransformWindow->MotionLabel->Caption(),
              "Play: each point moves straight to its image, as a reflection cannot be reached "
              "by turning: the plane flips over through a line.");
    EXPECT_NE(TransformWindow->FactsLabel->Caption().find("orientation is reversed"),
              std::string::npos);
    // Scene outlives the program, so it is put back for the tests that follow.
    Scene = DesignScene();
}

TEST_F(PlayTest, DrawEscapeAChangeOrClosingStopsItOnTheStillPicture) {
    // Starts a play and stops part-way. The last check makes sure that the picture really differs
    // from the still one, or the comparisons after each stop would prove nothing.
    const auto playAWhile = [this] {
        playItem.Click();
        program.backend.AdvanceClock(500);
        ASSERT_TRUE(TransformPlaying());
        ASSERT_NE(program.Picture().Bytes(), press);
    };
    playAWhile();
    program.PressDraw();
    EXPECT_FALSE(TransformPlaying());
    // The press only ends the play: a further press on top of the still picture would have widened
    // the axes.
    EXPECT_EQ(program.Picture().Bytes(), press);
    // Without a play, Draw presses as ever.
    program.PressDraw();
    // This second press over a still picture draws with the pen at 2, hence the difference.
    EXPECT_NE(program.Picture().Bytes(), press);

    playAWhile();
    // Sent to the control panel although the play runs in the drawing window: the key works from
    // either, and true means that it was used.
    EXPECT_TRUE(Control_Panel->PressShortCut("Esc"));
    EXPECT_FALSE(TransformPlaying());
    EXPECT_EQ(program.Picture().Bytes(), press);
    // A play that was cut short is not announced as played.
    EXPECT_EQ(Draw2D->Image1->Describe().find("played"), std::string::npos);
    // Escape with nothing playing is left to the window.
    EXPECT_FALSE(Draw2D->PressShortCut("Esc"));

    playAWhile();
    Draw2D->Close();
    EXPECT_FALSE(TransformPlaying());
    EXPECT_EQ(program.Picture().Bytes(), press);

    ShowTransformWindow();
    TransformWindow->PlayButton->Click();
    program.backend.AdvanceClock(500);
    ASSERT_TRUE(TransformPlaying());
    // The edit does two things at once: it stops the play and draws the still picture of the
    // changed scene, not of the one that was playing.
    TransformWindow->MatrixEdits[0]->UserEdited("2");
    EXPECT_FALSE(TransformPlaying());
    // A copy of the changed scene, which the fixture's press no longer matches.
    TScene doubled = Scene;
    EXPECT_EQ(doubled.matrix[0][0], 2);
    EXPECT_EQ(program.Picture().Bytes(), ExportedPicture(doubled));
    TransformWindow->PlayButton->Click();
    program.backend.AdvanceClock(500);
    TransformWindow->Close();
    EXPECT_FALSE(TransformPlaying());
    EXPECT_EQ(program.Picture().Bytes(), ExportedPicture(doubled));
    EXPECT_TRUE(program.backend.reports.empty());
}

TEST_F(PlayTest, LessMotionShowsTheStillPictureAtOnceAndSaysSo) {
    // Set before the click, as the choice between moving and still is looked for when the play
    // starts.
    program.backend.reducedMotion = true;
    playItem.Click();
    EXPECT_FALSE(TransformPlaying());
    // No timer is started at all; the still picture is there as soon as the click returns.
    EXPECT_TRUE(program.backend.timers.empty());
    EXPECT_EQ(program.Picture().Bytes(), press);
    EXPECT_EQ(Draw2D->Image1->Describe().rfind(
                  "showed the still picture at once, as the system asks for less motion; ", 0),
              0u);
}

// Uses no fixture, because the scene must be in place before the program is built.
TEST(PlayFaults, AFrameThatFaultsStopsThePlayAndIsReportedOnce) {
    // The window stays the design's while the image flies far beyond it.
    Scene = WithMatrix({{{1e12, 0, 0}, {0, 1e12, 0}, {0, 0, 1}}}, false);
    {
        HeadlessProgram program;
        PlayTransform();
        // 200 ticks of 16 ms make 3.2 s, about twice the length of a play, so a timer still
        // running after the fault would have time to report again.
        for (int i = 0; i < 200; ++i)
            program.backend.AdvanceClock(16);
        EXPECT_FALSE(TransformPlaying());
        ASSERT_EQ(program.backend.reports.size(), 1u);
        // The program goes on: a saner scene draws.
        Scene = DesignScene();
        PlayTransform();
        for (int i = 0; i < 200; ++i)
            program.backend.AdvanceClock(16);
        // Still the one report from before: the second play ran without a fault.
        EXPECT_EQ(program.backend.reports.size(), 1u);
        EXPECT_EQ(program.Picture().Bytes(), ExportedPicture(DesignScene()));
    }
    Scene = DesignScene();
}

} // namespace
