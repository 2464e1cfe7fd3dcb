// The overlays, each on a scene where a fault would show: names that must not cover each other,
// a sheared grid, a flattened area, a rotation that keeps no direction; and the list that
// chooses them.
#include "plot/Overlays.h"
#include "app/ScenePicture.h"

#include "app/text/MatrixFactsText.h"
#include "app/text/SceneOptions.h"
#include "app/text/ShowList.h"
#include "graphics/Bitmap.h"
#include "numeric/FloatFault.h"
#include "plot/Graph2d_2005.h"
#include "plot/MatrixFacts.h"
#include "tests/HeadlessProgram.h"
#include "tests/SceneFromOptions.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

namespace {

std::vector<TDrawnWords> WordsDrawn() {
    std::vector<TDrawnWords> words;
    for (const TDrawnItem& item : Draw2D->Drawn.items)
        if (const auto* w = std::get_if<TDrawnWords>(&item)) words.push_back(*w);
    return words;
}

const TDrawnWords* Find(const std::vector<TDrawnWords>& words, const std::string& text) {
    for (const TDrawnWords& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

TColor At(int x, int y) {
    return Draw2D->Image1->Picture->Bitmap()->Pixel(x, y);
}

bool Near(int x, int y, TColor colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (At(x + dx, y + dy) == colour) return true;
    return false;
}

constexpr TColor kGrid = RGBColor(220, 220, 220);
constexpr TColor kTint = RGBColor(225, 190, 225);
constexpr TColor kEigen = RGBColor(210, 105, 0);

class Overlays : public ::testing::Test {
protected:
    HeadlessProgram program;
    void Draw(const std::string& options) { DrawSceneAfresh(SceneOf(options)); }
};

TEST_F(Overlays, NamesOfCornersAtOnePlaceSitSideBySideInTheirColours) {
    // The reflection in y = x maps ABC onto itself: A1 on A, B1 on C, C1 on B.
    Draw("--matrix '0 1 0; 1 0 0; 0 0 1' --show labels");
    const std::vector<TDrawnWords> words = WordsDrawn();
    ASSERT_EQ(words.size(), 6u);
    const struct {
        const char* name;
        TRGB colour;
        double x, y;
    } corners[] = {{"A", {0, 160, 160}, 0, 0},  {"B", {0, 160, 160}, 4, 1},
                   {"C", {0, 160, 160}, 1, 4},  {"A1", {160, 0, 160}, 0, 0},
                   {"B1", {160, 0, 160}, 1, 4}, {"C1", {160, 0, 160}, 4, 1}};
    for (const auto& c : corners) {
        const TDrawnWords* w = Find(words, c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->colour, c.colour) << c.name;
        // Beside its corner, on the picture, and written in its colour.
        const std::int64_t X = Draw2D->ScreenX(c.x), Y = Draw2D->ScreenY(c.y);
        EXPECT_LT(std::abs(w->left + w->width / 2 - X), 40) << c.name;
        EXPECT_LT(std::abs(w->top + w->height / 2 - Y), 30) << c.name;
        bool inked = false;
        for (std::int64_t y = w->top; y < w->top + w->height; ++y)
            for (std::int64_t x = w->left; x < w->left + w->width; ++x)
                inked = inked ||
                        At(int(x), int(y)) == RGBColor(c.colour.red, c.colour.green, c.colour.blue);
        EXPECT_TRUE(inked) << c.name;
    }
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const TDrawnWords &a = words[i], &b = words[j];
            EXPECT_FALSE(a.left < b.left + b.width && b.left < a.left + a.width &&
                         a.top < b.top + b.height && b.top < a.top + a.height)
                << a.text << " covers " << b.text;
        }
}

TEST_F(Overlays, CornersOfOneTriangleAtOnePlaceShareOneName) {
    Draw("--matrix '0 0 0; 0 0 0; 1 1 1' --show labels");
    const std::vector<TDrawnWords> words = WordsDrawn();
    EXPECT_NE(Find(words, "A1 = B1 = C1"), nullptr);
    EXPECT_EQ(Find(words, "B1"), nullptr);
    Draw("--triangle '0 0; 0 0; 2 2' --matrix '1 0 0; 0 1 0; 0 0 1' --show labels");
    EXPECT_NE(Find(WordsDrawn(), "A = B"), nullptr);
}

TEST_F(Overlays, TheGridAndItsShearedImage) {
    // x moves by y: the image of the line x = 2 runs through (2, 0) and (7.5, 5.5).
    Draw("--matrix '1 0 0; 1 1 0; 0 0 1' --show grid");
    const TDraw2D& d = *Draw2D;
    EXPECT_TRUE(Near(d.ScreenX(7.5), d.ScreenY(5.5), kTint));
    EXPECT_EQ(At(d.ScreenX(2), d.ScreenY(10.5)), kGrid);     // the world's line x = 2
    EXPECT_EQ(At(d.ScreenX(8), d.ScreenY(12.5)), kGrid);     // the world's line x = 8
    EXPECT_EQ(At(d.ScreenX(8.5), d.ScreenY(0.25)), clWhite); // between all of them
    // Under the axes and the triangles.
    EXPECT_EQ(At(d.ScreenX(0), d.ScreenY(5)), RGBColor(255, 0, 0));
}

// Presses over one another, each scene pressed three times so that its grid's pixels are kept and
// put back, as one thing after another changes: each picture the very bytes of the same presses
// with every grid stepped line by line.
TEST(KeptGrid, PutsBackTheVeryPixelsOfTheGridAsEachOfItsInputsChanges) {
    const struct {
        const char* options;
        int width, height; // the picture's size
    } presses[] = {
        {"--show all", 500, 500},
        {"--show all --window '-3 8 -1 13'", 500, 500},               // the window moved
        {"--show labels,area,basis --window '-3 8 -1 13'", 500, 500}, // the grid off
        {"--show grid --window '-3 8 -1 13'", 500, 500},              // and on again
        {"--show grid --matrix '1 0 0; 1 1 0; 0 0 1'", 500, 500},     // another map
        {"--show grid --matrix '1 0 0; 1 1 0; 0 0 1'", 400, 300},     // another size
        {"--show grid --matrix '1 0 0; 1 1 0; 0 0 1' --window '100 120 50 60'", 400, 300},
        {"--show all", 500, 500}, // the first again
    };
    const auto pressAll = [&](bool stepped) {
        std::vector<std::vector<std::uint8_t>> pictures;
        HeadlessProgram program;
        for (const auto& p : presses) {
            Scene = SceneOf(p.options);
            Draw2D->SetPictureSize(p.width, p.height);
            for (int i = 0; i < 3; ++i) {
                if (stepped) ForgetKeptGrid();
                program.PressDraw();
                pictures.push_back(program.Picture().Bytes());
            }
        }
        return pictures;
    };
    const TScene kept = Scene;
    ForgetKeptGrid();
    const std::vector<std::vector<std::uint8_t>> put = pressAll(false), stepped = pressAll(true);
    Scene = kept;
    ASSERT_EQ(put.size(), stepped.size());
    for (std::size_t i = 0; i < put.size(); ++i)
        EXPECT_TRUE(put[i] == stepped[i]) << presses[i / 3].options << ", press " << i % 3 + 1;
}

// Where an axis is out of sight, the grid's lines across it are labelled along the picture's edge,
// inside the picture, each label clear of the others; where both axes show, none are.
TEST_F(Overlays, AGridAwayFromTheAxesIsLabelledAlongTheEdges) {
    const struct {
        const char* window;
        std::vector<std::string> some; // labels drawn
    } cases[] = {
        {"100 110 100 110", {"101", "109", "105"}},
        {"-0.05 0.05 1000 1500", {"-0.04", "0.04"}},
        {"1000 1011 -1 13", {"1", "12"}},
        {"-300 -200 0.0005 0.0006", {"-250", "0.00055"}},
        {"-2 9 -1 13", {}},
        // Wider than the axes' largest step spans 40 times: too many lines to label.
        {"-1e22 1e38 2 5", {}},
    };
    for (const auto& c : cases) {
        Draw(std::string("--show grid --window '") + c.window + "'");
        const std::vector<TDrawnWords> words = WordsDrawn();
        for (const std::string& text : c.some)
            EXPECT_NE(Find(words, text), nullptr) << c.window << ": " << text;
        if (c.some.empty()) {
            EXPECT_TRUE(words.empty()) << c.window;
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            const TDrawnWords& a = words[i];
            EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.left + a.width <= 500 &&
                        a.top + a.height <= 500)
                << c.window << ": " << a.text;
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const TDrawnWords& b = words[j];
                EXPECT_FALSE(a.left < b.left + b.width && b.left < a.left + a.width &&
                             a.top < b.top + b.height && b.top < a.top + a.height)
                    << c.window << ": " << a.text << " covers " << b.text;
            }
        }
    }
}

TEST_F(Overlays, ADenseImageGridIsThinnedByTens) {
    // Lines 1e-6 apart: far more than the picture's width, thinned to at most about 100.
    Draw("--matrix '1e-6 0 0; 0 1e-6 0; 0 0 1' --show grid --window '-1e6 1e6 -1 1'");
    int tinted = 0;
    for (int x = 0; x < 500; ++x)
        tinted += At(x, 105) == kTint; // between the horizontal lines
    EXPECT_GE(tinted, 10);
    EXPECT_LE(tinted, 110);
}

TEST_F(Overlays, TheAreaAndItsDeterminant) {
    Draw("--show area");
    const TDraw2D& d = *Draw2D;
    // The design's image of the unit square: (5, 6), (3, 5), (4, 7), (6, 8); its centre (4.5, 6.5).
    EXPECT_EQ(At(d.ScreenX(4.5), d.ScreenY(6.5)), RGBColor(231, 191, 231));
    EXPECT_EQ(At(d.ScreenX(0.5), d.ScreenY(0.5)), RGBColor(229, 229, 229));
    EXPECT_NE(Find(WordsDrawn(), "det = -3: areas \xD7 3, orientation reversed"), nullptr);

    // A projection flattens the square: no area to fill.
    Draw("--matrix '1 0 0; 0 0 0; 0 0 1' --show area");
    EXPECT_NE(Find(WordsDrawn(), "det = 0: every area becomes 0"), nullptr);
    const std::vector<std::uint8_t>& bytes = Draw2D->Image1->Picture->Bitmap()->Bytes();
    for (std::size_t i = 0; i < bytes.size(); i += 3)
        ASSERT_FALSE(bytes[i] == 231 && bytes[i + 1] == 191) << "tinted at byte " << i;
}

TEST_F(Overlays, KeptDirectionsOrNoneForATurn) {
    Draw("--matrix '2 0 0; 0 3 0; 0 0 1' --show eigen");
    const TDraw2D& d = *Draw2D;
    EXPECT_NE(Find(WordsDrawn(), "eigenvalue 3"), nullptr);
    EXPECT_NE(Find(WordsDrawn(), "eigenvalue 2"), nullptr);
    EXPECT_EQ(At(d.ScreenX(6), d.ScreenY(0)), kEigen); // along the x axis, through (0, 0)
    EXPECT_EQ(At(d.ScreenX(0), d.ScreenY(9)), kEigen);

    // A turn keeps no direction: only its centre is marked and named.
    Draw("--matrix '0 1 0; -1 0 0; 0 0 1' --show eigen");
    const std::vector<TDrawnWords> turn = WordsDrawn();
    ASSERT_EQ(turn.size(), 1u);
    EXPECT_EQ(turn[0].text, "centre");
    const std::vector<std::uint8_t>& bytes = Draw2D->Image1->Picture->Bitmap()->Bytes();
    const int cx = d.ScreenX(0), cy = d.ScreenY(0);
    const TDrawnWords& word = turn[0];
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const int x = int(i / 3 % 500), y = int(i / 3 / 500);
        const bool inWord = x >= word.left && x < word.left + word.width && y >= word.top &&
                            y < word.top + word.height;
        if (bytes[i] == 210 && bytes[i + 1] == 105 && bytes[i + 2] == 0 && !inWord) {
            ASSERT_TRUE(std::abs(x - cx) <= 7 && std::abs(y - cy) <= 7)
                << "eigen colour at " << x << "," << y << ", away from the centre";
        }
    }
}

// What M keeps: a mirror or a shear's fixed line as a thick line of kept points, a scaling's
// centre, every direction where M keeps every one.
TEST_F(Overlays, WhatMKeepsIsMarkedAndNamed) {
    const TDraw2D& d = *Draw2D;
    Draw("--matrix '0 1 0; 1 0 0; 0 0 1' --triangle '2 0; 5 1; 4 2' --show eigen");
    EXPECT_NE(Find(WordsDrawn(), "mirror: its points kept"), nullptr);
    EXPECT_NE(Find(WordsDrawn(), "eigenvalue -1"), nullptr);
    // Three pixels thick across the line y = x at (6, 6).
    for (int dx = -1; dx <= 1; ++dx)
        EXPECT_TRUE(Near(d.ScreenX(6) + dx, d.ScreenY(6), kEigen)) << dx;
    // x moves by 2y, and 3: the points of the line y = -1.5 stay.
    Draw("--matrix '1 0 0; 2 1 0; 3 0 1' --window '-4 14 -6 9' --show eigen");
    EXPECT_NE(Find(WordsDrawn(), "its points kept"), nullptr);
    EXPECT_EQ(At(d.ScreenX(10), d.ScreenY(-1.5)), kEigen);
    Draw("--matrix '2 0 0; 0 2 0; 0 0 1' --window '-4 14 -6 9' --show eigen");
    EXPECT_NE(Find(WordsDrawn(), "centre"), nullptr);
    EXPECT_NE(Find(WordsDrawn(), "every direction is kept"), nullptr);
}

TEST_F(Overlays, BasisArrowsAndStepsAreNamed) {
    Draw("--show basis");
    for (const char* name : {"e1", "e2", "e1\xB7M", "e2\xB7M"})
        EXPECT_NE(Find(WordsDrawn(), name), nullptr) << name;
    Draw("--steps 'translate -1 -1; rotate 90; translate 1 1' --show steps");
    const std::vector<TDrawnWords> steps = WordsDrawn();
    const TDrawnWords* first = Find(steps, "1 translate");
    const TDrawnWords* second = Find(steps, "2 rotate");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->colour, kStepColours[0]);
    EXPECT_EQ(second->colour, kStepColours[1]);
    EXPECT_EQ(Find(steps, "3 translate"), nullptr); // the last step's triangle is the image
    // After the first step ABC is at (-1, -1), (3, 0), (0, 3): its first side in its colour.
    const TRGB c = kStepColours[0];
    EXPECT_TRUE(Near(Draw2D->ScreenX(1), Draw2D->ScreenY(-0.5), RGBColor(c.red, c.green, c.blue)));
}

// The steps' colours stand out against white, 3 : 1 at least, and from the picture's own colours
// and one another.
TEST(StepColours, StandOutAgainstWhiteAndEachOther) {
    const auto luminance = [](TRGB c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
    };
    const std::vector<TRGB> others = {{0, 160, 160}, {160, 0, 160}, {255, 0, 0}, {210, 105, 0}};
    for (std::size_t i = 0; i < kStepColours.size(); ++i) {
        const TRGB c = kStepColours[i];
        EXPECT_GE(1.05 / (luminance(c) + 0.05), 3.0) << i;
        std::vector<TRGB> rest = others;
        rest.insert(rest.end(), kStepColours.begin() + std::ptrdiff_t(i) + 1, kStepColours.end());
        for (const TRGB o : rest)
            EXPECT_GE(std::abs(c.red - o.red) + std::abs(c.green - o.green) +
                          std::abs(c.blue - o.blue),
                      90)
                << i;
    }
}

// The drawing's window may have its bounds swapped, which mirrors the picture (no scene's window
// can, but the drawing allows it). The step images, drawn before the axes, show at their mirrored
// places; the other overlays fault there as the axes do.
TEST_F(Overlays, AMirroredWindowMirrorsTheStepsAndFaultsAsTheAxes) {
    TDraw2D& d = *Draw2D;
    const TMatrix3 M = SceneOf("--matrix '1 0 0; 1 1 0; 0 0 1'").matrix; // x moves by y
    const TMatrixFacts facts = FactsOf(M);
    const struct {
        double xmin, xmax, ymin, ymax;
    } cases[] = {{9, -2, -1, 13}, {-2, 9, 13, -1}, {9, -2, 13, -1}};
    for (const auto& c : cases) {
        Draw("");
        d.XMin = c.xmin, d.XMax = c.xmax, d.YMin = c.ymin, d.YMax = c.ymax;
        d.SetWorldWindow(d.XMin, d.XMax, d.YMin, d.YMax);
        TBitmap& picture = *d.Image1->Picture->Bitmap();
        picture.FillRect(0, 0, picture.Width(), picture.Height(), clWhite);
        const std::string window = std::to_string(c.xmin) + " " + std::to_string(c.ymin);

        const std::vector<TOverlayWord> words = DrawStepImages(d, {d.A, d.B, d.C}, {M}, {"shear"});
        // The image of AB, at its middle.
        TVector3 a, b;
        PointTimesMatrix(d.A, M, a);
        PointTimesMatrix(d.B, M, b);
        const TColor step =
            RGBColor(kStepColours[0].red, kStepColours[0].green, kStepColours[0].blue);
        EXPECT_TRUE(Near(d.ScreenX((a.x + b.x) / 2), d.ScreenY((a.y + b.y) / 2), step)) << window;
        ASSERT_EQ(words.size(), 1u) << window;
        EXPECT_TRUE(words[0].x >= 0 && words[0].x < picture.Width() && words[0].y >= 0 &&
                    words[0].y < picture.Height())
            << window;

        std::string axes, under, over;
        try {
            d.AxisX(d.XMin, d.XMax, 0, 255, 0, 0);
            d.AxisY(d.YMin, d.YMax, 0, 255, 0, 0);
        } catch (const EFloatFault& f) {
            axes = f.what();
        }
        try {
            DrawOverlaysUnder(d, M, kShowAll);
        } catch (const EFloatFault& f) {
            under = f.what();
        }
        try {
            DrawOverlaysOver(d, M, facts, kShowAll, OverlayWordsOf(facts), words);
        } catch (const EFloatFault& f) {
            over = f.what();
        }
        EXPECT_NE(axes, "") << window;
        EXPECT_EQ(under, axes) << window;
        EXPECT_EQ(over, axes) << window;
    }
}

TEST_F(Overlays, ExtremeScenesFaultAsTheyDoWithout) {
    for (const char* options : {
             "--window '-1e12 1e12 -1 1'",
             "--window '-1e308 1e308 -1e308 1e308'",
             "--matrix '1e300 0 0; 0 1e300 0; 0 0 1'",
             "--matrix '1e-300 1e300 0; -1e300 1e-300 0; 1e300 -1e300 1'",
             "--matrix '0 0 0; 0 0 0; 0 0 1'",
             "--triangle '1e300 0; 4 1; 1 4'",
             "--window '1 1.0000000000000002 1 1.0000000000000002'",
         }) {
        const TScene plain = SceneOf(options);
        TScene all = plain;
        all.show = kShowAll;
        auto fault = [](const TScene& scene) {
            try {
                DrawSceneAfresh(scene);
            } catch (const EFloatFault& f) {
                return std::string(f.what());
            }
            return std::string();
        };
        EXPECT_EQ(fault(all), fault(plain)) << options;
    }
}

TEST(ShowList, ReadsNamesAndAllAndRefusesOthers) {
    const struct {
        const char* text;
        unsigned show;
    } good[] = {{"", 0},
                {"labels", kShowLabels},
                {"grid,area", kShowGrid | kShowArea},
                {" eigen , basis ", kShowEigen | kShowBasis},
                {"steps,,labels", kShowSteps | kShowLabels},
                {"all", kShowAll},
                {"grid,all", kShowAll}};
    for (const auto& c : good) {
        unsigned show = 99;
        EXPECT_EQ(ReadShowList(c.text, show), "") << c.text;
        EXPECT_EQ(show, c.show) << c.text;
    }
    for (unsigned show = 0; show <= kShowAll; ++show) {
        unsigned back = 99;
        EXPECT_EQ(ReadShowList(ShowListText(show), back), "");
        EXPECT_EQ(back, show);
    }
    unsigned show = 7;
    EXPECT_EQ(ReadShowList("grid,sparkles", show),
              "\"sparkles\" is not an overlay; the overlays are labels, grid, basis, area, "
              "eigen, steps, or all");
    EXPECT_EQ(show, 7u);
    EXPECT_EQ(ReadShowList("Grid", show).Why().substr(0, 24), "\"Grid\" is not an overlay");
}

} // namespace
