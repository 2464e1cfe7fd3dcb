// Speed of the picture: the Draw handler, a live redraw from the Transform window, its parts, the
// extremes of line clipping, the peer library drawing the same scene, and the PNG export.
#include "app/ControlPanel.h"
#include "app/MotionFrames.h"
#include "app/TransformWindow.h"
#include "app/scene/ChallengeFeedback.h"
#include "app/scene/ChallengeLevels.h"
#include "app/scene/CurrentScene.h"
#include "app/text/MatrixFactsText.h"
#include "app/text/SceneOptions.h"
#include "bench/DrawnProgram.h"
#include "graphics/PngFile.h"
#include "plot/Overlays.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>

namespace {

void BM_DrawPress(benchmark::State& state) {
    TimeDrawPresses(state);
}
BENCHMARK(BM_DrawPress);

// A press with every overlay shown, in the design's window and in one 1e12 wide, against which
// BM_DrawPress sets the bar (at most 3 times as long).
void TimeShowAllPresses(benchmark::State& state, TWorldWindow window) {
    const TScene kept = Scene;
    Scene.Setup().show = kShowAll;
    Scene.Setup().window = window;
    TimeDrawPresses(state);
    Scene = kept;
}
void BM_DrawPressShowAll(benchmark::State& state) {
    TimeShowAllPresses(state, DesignScene().window);
}
BENCHMARK(BM_DrawPressShowAll);
void BM_DrawPressShowAllWideWindow(benchmark::State& state) {
    TimeShowAllPresses(state, {-1e12, 1e12, -1, 13});
}
BENCHMARK(BM_DrawPressShowAllWideWindow);
// Every overlay, the window moving from each press to the next, as a pan moves it: no grid is
// shown twice in a row, so none is kept, and each costs its drawing alone.
void BM_DrawPressShowAllMovingWindow(benchmark::State& state) {
    const TScene kept = Scene;
    Scene.Setup().show = kShowAll;
    DrawnProgram program;
    const TWorldWindow windows[2] = {DesignScene().window, {-2.5, 8.5, -1, 13}};
    int i = 0;
    for (auto _ : state) {
        Scene.Setup().window = windows[i++ & 1];
        Control_Panel->Button1->Click();
    }
    if (!program.backend.reports.empty()) state.SkipWithError("the handler faulted");
    Scene = kept;
}
BENCHMARK(BM_DrawPressShowAllMovingWindow);
// The words' worst: 23 steps' names at nearly one place, most of them in the legend, which then
// has no room for them all. No more than the design's window either.
void BM_DrawPressShowAllCrowded(benchmark::State& state) {
    const TScene kept = Scene;
    std::string steps = "translate 0.01 0";
    for (int i = 0; i < 11; ++i)
        steps += "; shear x 0.001; translate 0.01 0";
    TScene crowded = DesignScene();
    if (ReadSceneArguments({"--steps", steps, "--show", "all", "--fit"}, crowded)) {
        state.SkipWithError("the steps do not read");
        return;
    }
    Scene = crowded;
    TimeDrawPresses(state);
    Scene = kept;
}
BENCHMARK(BM_DrawPressShowAllCrowded);

// The check after a change, on the level of the most steps: the scene's steps read, the corners
// judged exactly and the words made, for a miss and a hit in turn. At most 0.2 of BM_DrawPress.
void BM_ChallengeCheck(benchmark::State& state) {
    const TChallenge& challenge = ChallengeLevels()[17].challenge;
    TScene scenes[2] = {ChallengeScene(challenge), ChallengeScene(challenge)};
    scenes[0].steps = "reflect x; rotate 90";
    scenes[1].steps = challenge.solution;
    for (TScene& scene : scenes) {
        std::vector<TStep> steps;
        ReadSteps(scene.steps, steps);
        scene.matrix = StepsMatrix(steps);
    }
    int i = 0;
    for (auto _ : state) {
        const TFeedback feedback = ChallengeFeedback(challenge, AttemptOfScene(scenes[i++ & 1]));
        benchmark::DoNotOptimize(feedback.words.data());
    }
}
BENCHMARK(BM_ChallengeCheck);

// One live redraw from the Transform window: a field typed, the fields read, the picture cleared
// and drawn afresh. Alternates two valid values, so that every edit draws.
void BM_LiveRedraw(benchmark::State& state) {
    DrawnProgram program;
    Control_Panel->PressShortCut("Ctrl+M");
    TEdit* field = TransformWindow->MatrixEdits[0];
    const char* values[2] = {"-2", "-2.5"};
    int i = 0;
    for (auto _ : state)
        field->UserEdited(values[i++ & 1]);
    if (!program.backend.reports.empty()) state.SkipWithError("the redraw faulted");
}
BENCHMARK(BM_LiveRedraw);

// M's facts in words, as the Transform window works them out for each edit: the design's matrix
// (fractions, read exactly) and a turn by 30 degrees (cosines, read as doubles).
void BM_MatrixFacts(benchmark::State& state) {
    const TMatrix3 design = DesignScene().matrix;
    const TMatrix3 turn = {
        {{0.8660254037844386, 0.5, 0}, {-0.5, 0.8660254037844386, 0}, {0, 0, 1}}};
    const TMatrix3& M = state.range(0) ? turn : design;
    for (auto _ : state)
        benchmark::DoNotOptimize(DescribeFacts(FactsOf(M)));
}
BENCHMARK(BM_MatrixFacts)->Arg(0)->Arg(1);

// One live redraw of a drag: corner B followed between two places a few pixels apart, so that
// each move draws the picture afresh.
void BM_DragRedraw(benchmark::State& state) {
    DrawnProgram program;
    TImage& image = *Draw2D->Image1;
    const int x = Draw2D->ScreenX(4), y = Draw2D->ScreenY(1);
    image.UserMouseDown(TMouseButton::mbLeft, ssLeft, x, y);
    int i = 0;
    for (auto _ : state)
        image.UserMouseMove(ssLeft, x + 20 * (i++ & 1), y);
    image.UserMouseUp(TMouseButton::mbLeft, 0, x, y);
    if (!program.backend.reports.empty()) state.SkipWithError("the redraw faulted");
}
BENCHMARK(BM_DragRedraw);

// Frames of the played motion of this scene, as the drawing window shows them: the kept backdrop
// put back and the moving triangle drawn over it. Goes through every frame in turn.
void TimeMotionFrames(benchmark::State& state, const TScene& scene) {
    DrawnProgram program;
    TMotionFrames frames(scene);
    int k = 0;
    for (auto _ : state) {
        frames.DrawFrame({double(k), kMotionSteps});
        k = k == kMotionSteps ? 0 : k + 1;
    }
    if (!program.backend.reports.empty()) state.SkipWithError("a frame faulted");
}

void BM_MotionFrame(benchmark::State& state) {
    TimeMotionFrames(state, Scene);
}
BENCHMARK(BM_MotionFrame);

// The same for a turn by 90 degrees about (1, 1): each frame is a power of M, worked out with
// correctly rounded functions.
void BM_MotionFrameTurning(benchmark::State& state) {
    TScene turn = Scene;
    turn.matrix = {{{0, 1, 0}, {-1, 0, 0}, {2, 0, 1}}};
    TimeMotionFrames(state, turn);
}
BENCHMARK(BM_MotionFrameTurning);

void BM_ClearPicture(benchmark::State& state) {
    DrawnProgram program;
    for (auto _ : state)
        Draw2D->ClearPicture(255, 255, 255);
}
BENCHMARK(BM_ClearPicture);

void BM_AxisNear(benchmark::State& state) {
    DrawnProgram program;
    Draw2D->SetWorldWindow(-2, 9, -1, 13);
    for (auto _ : state)
        Draw2D->AxisX(-2, 9, 0, 255, 0, 0);
}
BENCHMARK(BM_AxisNear);

void BM_AxisFar(benchmark::State& state) {
    DrawnProgram program;
    Draw2D->SetWorldWindow(1e9 - 2, 1e9 + 13, -1, 13);
    for (auto _ : state)
        Draw2D->AxisX(1e9, 1e9 + 11, 0, 255, 0, 0);
}
BENCHMARK(BM_AxisFar);

void BM_LineNormal(benchmark::State& state) {
    DrawnProgram program;
    TCanvas& canvas = *Draw2D->Image1->Canvas();
    canvas.Pen->Width = 1;
    for (auto _ : state) {
        canvas.MoveTo(0, 0);
        canvas.LineTo(499, 499);
    }
}
BENCHMARK(BM_LineNormal);

void BM_LineHuge(benchmark::State& state) {
    DrawnProgram program;
    TCanvas& canvas = *Draw2D->Image1->Canvas();
    canvas.Pen->Width = 1;
    constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    for (auto _ : state) {
        canvas.MoveTo(lo, lo);
        canvas.LineTo(hi, hi);
    }
}
BENCHMARK(BM_LineHuge);

void BM_ExportPng(benchmark::State& state) {
    DrawnProgram program;
    const std::string out = (std::filesystem::temp_directory_path() /
                             ("lt-bench-" + std::to_string(::getpid()) + ".png"))
                                .string();
    for (auto _ : state) {
        Draw2D->ClearPicture(255, 255, 255);
        Control_Panel->Button1->Click();
        if (!WritePngFile(*Draw2D->Image1->Picture->Bitmap(), out).empty())
            state.SkipWithError("cannot write the PNG");
    }
    std::remove(out.c_str());
}
BENCHMARK(BM_ExportPng);

} // namespace

BENCHMARK_MAIN();
