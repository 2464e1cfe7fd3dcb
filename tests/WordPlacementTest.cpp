// Words on the picture: on every scene of a table (the examples, turns about points, mirrors at
// many angles, near-singular and huge matrices, windows a millionth and a trillion wide) no word
// covers another, an axis's label, a corner or an arrow's tip, and each lies in the picture; the
// placement itself where it is crowded; and a turn's frames keep their shape in pixels.
#include "plot/WordPlacement.h"

#include "app/MotionFrames.h"
#include "app/ScenePicture.h"
#include "app/scene/TransformExamples.h"
#include "app/text/MatrixFactsText.h"
#include "app/text/SceneFields.h"
#include "app/text/SceneOptions.h"
#include "plot/Graph2d_2005.h"
#include "plot/Overlays.h"
#include "tests/HeadlessProgram.h"
#include "tests/SceneFromOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

bool Covers(const TPixelBox& box, std::int64_t x, std::int64_t y) {
    return x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height;
}

// The scenes of the table, every overlay shown.
std::vector<TScene> TableOfScenes() {
    std::vector<std::string> options = {
        "",
        "--fit",
        "--triangle '0 0; 1 0; 0 1' --fit",
        "--steps 'translate -1 -1; rotate 90; translate 1 1'",
        "--matrix '100 0 0; 0 100 0; 0 0 1' --fit",
        "--matrix '0 1 0; -1 0 0; 2 0 1'",
        "--matrix '1 2 0; 0.5 1.0000001 0; 0 0 1' --fit",
        "--matrix '1 2 0; 0.5 1 0; 0 0 1' --fit",
        "--matrix '1e9 0 0; 0 -1e9 0; 0 0 1' --fit",
        "--matrix '2 1 0; 1 2 0; 0 0 1' --window '-1e12 1e12 -5 5'",
        "--matrix '2 1 0; 1 2 0; 0 0 1' --window '-1e12 1e12 -1e12 1e12'",
        "--matrix '0 1 0; -1 0 0; 0 0 1' --triangle '0 0; 4e-7 0; 0 3e-7' "
        "--window '-5e-7 5e-7 -5e-7 5e-7'",
        "--steps 'rotate 30 about 1 1; scale 2 0.5; shear x 0.25' --fit",
        "--steps 'scale 3 about 2 2' --fit",
    };
    for (const char* about : {"0 0", "1 1", "-3 2", "10 10"})
        for (const char* angle : {"90", "45", "180", "-120"})
            options.push_back(std::string("--steps 'rotate ") + angle + " about " + about +
                              "' --fit");
    for (int degrees = 0; degrees < 180; degrees += 15)
        options.push_back("--steps 'reflect " + std::to_string(degrees) +
                          "' --triangle '2 0; 5 1; 4 2' --fit");
    std::vector<TScene> scenes;
    for (const std::string& o : options)
        scenes.push_back(SceneOf(o + " --show all"));
    // Each example as the Transform window shows it: fitted, with its own triangle where it
    // brings one.
    for (const TTransformExample& example : TransformExamples()) {
        TScene scene = DesignScene();
        scene.matrix = example.matrix;
        scene.steps = example.steps;
        scene.fit = true;
        scene.show = kShowAll;
        if (example.triangle) {
            scene.A = (*example.triangle)[0];
            scene.B = (*example.triangle)[1];
            scene.C = (*example.triangle)[2];
        }
        scenes.push_back(scene);
    }
    return scenes;
}

class WordPlacement : public ::testing::Test {
protected:
    HeadlessProgram program;

    std::vector<TDrawnWords> Words() const {
        std::vector<TDrawnWords> words;
        for (const TDrawnItem& item : Draw2D->Drawn.items)
            if (const auto* w = std::get_if<TDrawnWords>(&item)) words.push_back(*w);
        return words;
    }

    // What every overlay's words keep to on the picture now shown.
    void ExpectWordsClear(const std::string& what) {
        const std::vector<TDrawnWords> words = Words();
        const std::vector<TTextBox>& axes = Draw2D->Drawn.axisWords;
        const TDraw2D& d = *Draw2D;
        const TVector3* corners[6] = {&d.A, &d.B, &d.C, &d.A1, &d.B1, &d.C1};
        for (std::size_t i = 0; i < words.size(); ++i) {
            const TDrawnWords& w = words[i];
            const TPixelBox a{w.left, w.top, w.width, w.height};
            EXPECT_TRUE(!w.text.empty() && w.width > 0) << what;
            EXPECT_TRUE(w.left >= 0 && w.top >= 0 && w.left + w.width <= 500 &&
                        w.top + w.height <= 500)
                << what << ": \"" << w.text << "\" leaves the picture";
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const TDrawnWords& v = words[j];
                // Two pixels apart at least, but for the lines of the legend, one under the other.
                const bool lines =
                    v.left == w.left && (v.top == w.top + w.height || w.top == v.top + v.height);
                const TPixelBox near{a.left - 2, a.top - 2, a.width + 4, a.height + 4};
                EXPECT_FALSE(Overlap(lines ? a : near, {v.left, v.top, v.width, v.height}))
                    << what << ": \"" << w.text << "\" touches \"" << v.text << "\"";
            }
            // The grid's labels along the edges are among the axes' boxes themselves.
            for (const TTextBox& t : axes) {
                if (t.left == w.left && t.top == w.top && t.width == w.width) continue;
                EXPECT_FALSE(Overlap(a, {t.left, t.top, t.width, t.height}))
                    << what << ": \"" << w.text << "\" covers an axis's label at (" << t.left
                    << ", " << t.top << ")";
            }
            for (const TVector3* c : corners) {
                if (!(c->x >= d.XMin && c->x <= d.XMax && c->y >= d.YMin && c->y <= d.YMax))
                    continue;
                EXPECT_FALSE(Covers(a, d.ScreenX(c->x), d.ScreenY(c->y)))
                    << what << ": \"" << w.text << "\" covers a corner";
            }
        }
    }
};

TEST_F(WordPlacement, NoWordCoversAnotherALabelOrACornerOnAnyScene) {
    for (const TScene& scene : TableOfScenes()) {
        const std::string options = SceneCommandLine(scene);
        DrawSceneAfresh(scene);
        ASSERT_TRUE(program.backend.reports.empty())
            << options << ": " << program.backend.reports[0];
        ExpectWordsClear(options);
        // The axes' tick labels do not run into one another where the program chose the window.
        if (scene.fit) {
            const std::vector<TTextBox>& axes = Draw2D->Drawn.axisWords;
            for (std::size_t i = 0; i < axes.size(); ++i)
                for (std::size_t j = i + 1; j < axes.size(); ++j) {
                    // Where the two axes' labels meet, near the origin, the axes are the design's.
                    const TTextBox &a = axes[i], &b = axes[j];
                    if (a.kind == TTextBox::kOther || a.kind != b.kind) continue;
                    EXPECT_FALSE(Overlap({a.left, a.top, a.width, a.height},
                                         {b.left, b.top, b.width, b.height}))
                        << options << ": labels at (" << a.left << ", " << a.top << ") and ("
                        << b.left << ", " << b.top << ")";
                }
        }
    }
}

TEST_F(WordPlacement, CornerNamesSitNextToTheirCornersAndTheDeterminantInTheLegend) {
    DrawSceneAfresh(SceneOf("--show all"));
    const std::vector<TDrawnWords> words = Words();
    ASSERT_GE(words.size(), 6u);
    const TDraw2D& d = *Draw2D;
    const TVector3* corners[6] = {&d.A, &d.B, &d.C, &d.A1, &d.B1, &d.C1};
    const char* names[6] = {"A", "B", "C", "A1", "B1", "C1"};
    for (int i = 0; i < 6; ++i) {
        const TDrawnWords& w = words[std::size_t(i)]; // placed first
        ASSERT_EQ(w.text, names[i]);
        const std::int64_t x = d.ScreenX(corners[i]->x), y = d.ScreenY(corners[i]->y);
        // Within a few pixels of its corner's pixel, box edge to pixel.
        const std::int64_t gapX = std::max<std::int64_t>({w.left - x, x - (w.left + w.width), 0});
        const std::int64_t gapY = std::max<std::int64_t>({w.top - y, y - (w.top + w.height), 0});
        EXPECT_LE(std::max(gapX, gapY), 10) << w.text;
    }
    // The design's second kept direction misses the picture: said in the legend, with the
    // determinant's sentence, one line under the other.
    const TDrawnWords& missed = words[words.size() - 2];
    const TDrawnWords& det = words.back();
    EXPECT_EQ(missed.text, "eigenvalue -sqrt3 (-1.73205) (off the picture)");
    EXPECT_EQ(det.text.substr(0, 8), "det = -3");
    EXPECT_EQ(det.left, missed.left);
    EXPECT_EQ(det.top, missed.top + missed.height);
}

TEST_F(WordPlacement, PressesOfOneSceneWriteTheSameWordsInTheSamePlaces) {
    // Nothing is cleared between presses: the words must not flee from their own last places.
    Scene = SceneOf("--show all");
    program.PressDraw();
    const std::vector<TDrawnWords> once = Words();
    program.PressDraw(3);
    EXPECT_EQ(Words(), once);
}

// The answers a press's placement keeps for the next: over the table's scenes, each pressed twice
// and then the one before again (answered in part, then searched), the very words in the very
// places as searched afresh for every press.
TEST_F(WordPlacement, AnswersKeptFromThePressBeforeAreTheAnswersSearched) {
    const std::vector<TScene> scenes = TableOfScenes();
    const auto pressAll = [&](bool afresh) {
        std::vector<std::vector<TDrawnWords>> words;
        for (std::size_t i = 0; i < scenes.size(); ++i)
            for (const std::size_t k : {i, i, i == 0 ? i : i - 1}) {
                if (afresh) TWordPlacement::ForgetAnswers();
                Scene = scenes[k];
                ClearPictureAtStart();
                program.PressDraw();
                words.push_back(Words());
            }
        return words;
    };
    const std::vector<std::vector<TDrawnWords>> kept = pressAll(false), searched = pressAll(true);
    ASSERT_EQ(kept.size(), searched.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], searched[i]) << "press " << i % 3 + 1 << " of scene " << i / 3;
}

TEST_F(WordPlacement, LongerWordsAsAnotherLanguageWritesThemStillKeepClear) {
    // The picture without the words, then every overlay's words three times as long.
    TScene scene = SceneOf("--steps 'translate -1 -1; rotate 90; translate 1 1' --show grid");
    DrawSceneAfresh(scene);
    TDraw2D& d = *Draw2D;
    TOverlayWords words = OverlayWordsOf(FactsOf(scene.matrix));
    for (std::string* w : {&words.determinant, &words.eigen1, &words.eigen2, &words.fixedPoint,
                           &words.fixedLine, &words.everyDirection, &words.offPicture})
        *w = *w + " " + *w + " " + *w;
    words.fixedPoint.clear(); // a word a language leaves out writes nothing
    std::vector<TOverlayWord> more;
    for (int i = 0; i < 12; ++i)
        more.push_back({250, 250, 0, 0, "Schrittnummer " + std::to_string(i), {0, 0, 0}});
    DrawOverlaysOver(d, scene.matrix, FactsOf(scene.matrix), kShowAll, words, more);
    ExpectWordsClear("words three times as long");
}

TEST(WordPlacementAlone, ACrowdedPlaceFillsUpAndThenSaysSo) {
    TWordPlacement placement(500, 500);
    placement.Keep({240, 240, 21, 21});
    std::vector<TPixelBox> placed;
    for (int i = 0; i < 200; ++i)
        if (const auto box = placement.Place(250, 250, 1, -1, 40, 13)) placed.push_back(*box);
    EXPECT_GT(placed.size(), 8u);
    EXPECT_LT(placed.size(), 200u); // only so many fit within reach
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_FALSE(Overlap(placed[i], {240, 240, 21, 21}));
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(Overlap(placed[i], placed[j]));
    }
    // The first on the side asked for, above and right, as near as keeps two pixels clear of
    // the kept box: 15 pixels off.
    EXPECT_EQ(placed[0].left, 265);
    EXPECT_EQ(placed[0].top, 250 - 15 - 13);
}

// A placement asked what the one before was asked is answered as that one was, as far as it is
// asked the same: a word of another width, a kept box moved, fewer questions, each in turn, give
// the answers a search gives.
TEST(WordPlacementAlone, AnswersKeptHoldAsFarAsThePlacementIsAskedTheSame) {
    enum { kSame, kWiderWord, kMovedBox, kFewer, kOtherSize };
    const auto ask = [](int change) {
        std::vector<std::optional<TPixelBox>> answers;
        TWordPlacement placement(change == kOtherSize ? 400 : 500, 500);
        placement.Keep({240, 240, 21, 21});
        placement.Keep({change == kMovedBox ? 330 : 280, 225, 30, 13});
        placement.Stroke({0, 0, 499, 300});
        for (int i = 0; i < 12; ++i) {
            if (change == kFewer && i == 6) return answers;
            const std::int64_t width = 40 + (change == kWiderWord && i == 3 ? 60 : 0);
            answers.push_back(placement.Place(250 + 7 * i, 250, i % 3 - 1, -1, width, 13));
        }
        answers.push_back(placement.FindLegend(200, 40));
        answers.push_back(placement.PlaceLegend(200, 40));
        answers.push_back(placement.Place(20, 480, 1, -1, 40, 13));
        return answers;
    };
    const int order[] = {kSame,  kSame, kWiderWord, kWiderWord, kMovedBox, kSame,
                         kFewer, kSame, kOtherSize, kSame,      kSame};
    TWordPlacement::ForgetAnswers();
    std::vector<std::vector<std::optional<TPixelBox>>> kept, searched;
    for (const int change : order)
        kept.push_back(ask(change));
    for (const int change : order) {
        TWordPlacement::ForgetAnswers();
        searched.push_back(ask(change));
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ASSERT_EQ(kept[i].size(), searched[i].size()) << "placement " << i;
        for (std::size_t k = 0; k < kept[i].size(); ++k) {
            ASSERT_EQ(kept[i][k].has_value(), searched[i][k].has_value()) << i << ", " << k;
            if (!kept[i][k]) continue;
            const TPixelBox a = *kept[i][k], b = *searched[i][k];
            EXPECT_TRUE(a.left == b.left && a.top == b.top && a.width == b.width &&
                        a.height == b.height)
                << "placement " << i << ", answer " << k;
        }
    }
}

TEST(WordPlacementAlone, TheLegendTakesTheFreestCornerThenAnEdgeAndGivesUpWhenNoneIsFree) {
    TWordPlacement placement(500, 500);
    // A stroke across the top right: the top left is as free and clearer.
    placement.Stroke({380, 0, 500, 40});
    const auto first = placement.PlaceLegend(100, 40);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->left, 2);
    EXPECT_EQ(first->top, 2);
    // The other corners taken: slid along an edge.
    placement.Keep({380, 440, 120, 60});
    placement.Keep({0, 440, 120, 60});
    placement.Keep({380, 0, 120, 60});
    const auto second = placement.PlaceLegend(100, 40);
    ASSERT_TRUE(second);
    EXPECT_FALSE(Overlap(*second, *first));
    EXPECT_TRUE(second->left == 2 || second->top == 2 || second->left == 398 || second->top == 458);
    // Larger than the picture: nowhere.
    EXPECT_FALSE(placement.PlaceLegend(600, 20));
    TWordPlacement full(100, 100);
    full.Keep({0, 0, 100, 100});
    EXPECT_FALSE(full.PlaceLegend(10, 10));
    EXPECT_FALSE(full.Place(50, 50, 0, 0, 10, 10));
}

TEST(WordPlacementAlone, LinesBreakAtSpacesAndAWordTooWideIsCut) {
    auto width = [](const std::string& t) { return std::int64_t(t.size()) * 5; };
    EXPECT_EQ(BreakIntoLines("det = -3: areas x 3", 50, width),
              (std::vector<std::string>{"det = -3:", "areas x 3"}));
    EXPECT_EQ(BreakIntoLines("short", 50, width), (std::vector<std::string>{"short"}));
    EXPECT_EQ(BreakIntoLines("Determinantenvorzeichen", 50, width),
              (std::vector<std::string>{"Determinan"}));
}

TEST_F(WordPlacement, EveryFrameOfAFittedTurnKeepsItsShapeInPixels) {
    for (const char* options :
         {"--matrix '0 1 0; -1 0 0; 0 0 1' --fit", "--steps 'rotate 90 about 1 1' --fit",
          "--matrix '0.8 0.6 0; -0.6 0.8 0; 0 0 1' --fit"}) {
        TMotionFrames frames(SceneOf(options));
        const TDraw2D& d = *Draw2D;
        std::int64_t first[3] = {0, 0, 0};
        for (int k = 0; k <= frames.Frames(); ++k) {
            frames.DrawFrame({double(k), double(frames.Frames())});
            ASSERT_NEAR(d.ScaleX, d.ScaleY, 1e-9 * d.ScaleX) << options;
            const TVector3* p[3] = {&d.A1, &d.B1, &d.C1};
            for (int i = 0; i < 3; ++i) {
                const TVector3 &a = *p[i], &b = *p[(i + 1) % 3];
                const std::int64_t dx = d.ScreenX(a.x) - d.ScreenX(b.x);
                const std::int64_t dy = d.ScreenY(a.y) - d.ScreenY(b.y);
                const std::int64_t squared = dx * dx + dy * dy;
                if (k == 0) first[i] = squared;
                // Each side as long in pixels as in the first frame, up to the rounding of its
                // ends to pixels.
                const double side = std::sqrt(double(first[i]));
                EXPECT_NEAR(std::sqrt(double(squared)), side, 1.5)
                    << options << ", frame " << k << ", side " << i;
            }
        }
    }
}

} // namespace
