// Other matrices, triangles and windows: the command line's scene options and what Draw makes of
// them.
#include "app/ScenePicture.h"
#include "app/scene/CurrentScene.h"
#include "app/text/SceneOptions.h"
#include "graphics/Canvas.h"
#include "numeric/FloatFault.h"
#include "plot/Graph2d_2005.h"
#include "tests/HeadlessProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Options as a shell would hand them over.
struct Parsed {
    bool ok;
    std::string error;
    TScene scene;
};

Parsed Parse(const std::vector<std::string>& args) {
    TScene scene;
    const std::string error = ReadSceneArguments(args, scene).Why();
    return {error.empty(), error, scene};
}

// A program started anew and Draw pressed once with the scene the options give; null, with the
// failure reported, when they do not parse.
std::unique_ptr<HeadlessProgram> PressedOnce(const std::vector<std::string>& args) {
    const Parsed parsed = Parse(args);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    if (!parsed.ok) return nullptr;
    auto program = std::make_unique<HeadlessProgram>();
    Scene = parsed.scene;
    program->PressDraw();
    return program;
}

// Draw pressed with a scene; the scene goes back to the design's afterwards.
class OtherScene : public ::testing::Test {
protected:
    void TearDown() override { Scene = DesignScene(); }
    HeadlessProgram& Draw(const TScene& scene, int presses = 1) {
        Scene = scene;
        program.PressDraw(presses);
        return program;
    }
    HeadlessProgram program;
};

struct TransformCase {
    const char* name;
    const char* matrix;
    TVector3 A1, B1, C1; // images of A (0, 0), B (4, 1), C (1, 4)
};

const TransformCase kTransforms[] = {
    {"identity", "1 0 0; 0 1 0; 0 0 1", {0, 0, 1}, {4, 1, 1}, {1, 4, 1}},
    {"rotation by 90 degrees", "0 1 0; -1 0 0; 0 0 1", {0, 0, 1}, {-1, 4, 1}, {-4, 1, 1}},
    {"reflection in y = x", "0 1 0, 1 0 0, 0 0 1", {0, 0, 1}, {1, 4, 1}, {4, 1, 1}},
    {"shear", "1 0 0 1 1 0 0 0 1", {0, 0, 1}, {5, 1, 1}, {5, 4, 1}},
    {"scaling by 2", "2,0,0;0,2,0;0,0,1", {0, 0, 1}, {8, 2, 1}, {2, 8, 1}},
    {"scaling by 1/2", "0.5 0 0; 0 0.5 0; 0 0 1", {0, 0, 1}, {2, 0.5, 1}, {0.5, 2, 1}},
    {"translation only", "1 0 0; 0 1 0; 3 2 1", {3, 2, 1}, {7, 3, 1}, {4, 6, 1}},
    {"singular: onto the line y = x", "1 1 0; 1 1 0; 0 0 1", {0, 0, 1}, {5, 5, 1}, {5, 5, 1}},
    // w is not divided out: the picture shows x and y as they come.
    {"third column makes w differ", "1 0 1; 0 1 1; 0 0 1", {0, 0, 1}, {4, 1, 6}, {1, 4, 6}},
};

TEST_F(OtherScene, EachMatrixGivesItsExactImageAndDrawsIt) {
    for (const TransformCase& c : kTransforms) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<HeadlessProgram> drawn = PressedOnce({"--matrix", c.matrix});
        ASSERT_TRUE(drawn);
        HeadlessProgram& fresh = *drawn;
        EXPECT_TRUE(fresh.backend.reports.empty());
        EXPECT_EQ(Draw2D->A1, c.A1);
        EXPECT_EQ(Draw2D->B1, c.B1);
        EXPECT_EQ(Draw2D->C1, c.C1);
        // The image is drawn where it lands: purple at B1's pixel, wherever it is inside.
        const int x = Draw2D->ScreenX(c.B1.x), y = Draw2D->ScreenY(c.B1.y);
        const TColor purple = RGBColor(160, 0, 160);
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                near = near || fresh.Picture().Pixel(x + dx, y + dy) == purple;
        EXPECT_TRUE(near) << "no purple near B1's pixel " << x << "," << y;
    }
}

TEST_F(OtherScene, TheDesignsValuesGivenExplicitlyDrawTheSamePicture) {
    const Parsed parsed = Parse({"--matrix=-2 -1 0; 1 2 0; 5 6 1", "--triangle", "0 0; 4 1; 1 4",
                                 "--window", "-2, 9, -1, 13"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    HeadlessProgram design;
    design.PressDraw(2);
    const std::vector<std::uint8_t> expected = design.Picture().Bytes();
    EXPECT_EQ(Draw(parsed.scene, 2).Picture().Bytes(), expected);
}

// The fitted window is square, as the picture is, so x and y have one scale: the larger side of
// the box widened by a tenth each side, or up to twice the side where 4 ticks then span it.
TEST_F(OtherScene, FitHoldsBothTrianglesAndTheOriginWithAMargin) {
    struct {
        const char* triangle;
        const char* matrix;
        TWorldWindow window;
    } cases[] = {
        // Design's triangles: x from -2 to 7, y from 0 to 13; 13 widened to 15.6 about the middle.
        {"0 0; 4 1; 1 4", "-2 -1 0; 1 2 0; 5 6 1", {-5.3, 10.3, -1.3, 14.3}},
        // Far from the origin, which still belongs.
        {"10 10; 12 10; 10 14", "1 0 0; 0 1 0; 0 0 1", {-2.4, 14.4, -1.4, 15.4}},
        // All at the origin: a span of 2.
        {"0 0; 0 0; 0 0", "1 0 0; 0 1 0; 0 0 1", {-1, 1, -1, 1}},
        // A segment along x: y spans 0.
        {"1 0; 3 0; 2 0", "2 0 0; 0 2 0; 0 0 1", {-0.6, 6.6, -3.6, 3.6}},
        // The unit triangle doubled: a span of 4 rather than 2.4, its ticks 1 apart.
        {"0 0; 1 0; 0 1", "2 0 0; 0 2 0; 0 0 1", {-1, 3, -1, 3}},
        // A tiny one: 4e-6 rather than 2.4e-6.
        {"0 0; 1e-6 0; 0 1e-6", "2 0 0; 0 2 0; 0 0 1", {-1e-6, 3e-6, -1e-6, 3e-6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.triangle);
        const std::unique_ptr<HeadlessProgram> drawn =
            PressedOnce({"--triangle", c.triangle, "--fit", "--matrix", c.matrix});
        ASSERT_TRUE(drawn);
        HeadlessProgram& fresh = *drawn;
        EXPECT_TRUE(fresh.backend.reports.empty());
        // To a hair: a span of 4 ticks is widened by a millionth of a millionth.
        const double hair = 1e-11 * (c.window.xmax - c.window.xmin);
        EXPECT_NEAR(Draw2D->XMin, c.window.xmin, hair);
        EXPECT_NEAR(Draw2D->XMax, c.window.xmax, hair);
        EXPECT_NEAR(Draw2D->YMin, c.window.ymin, hair);
        EXPECT_NEAR(Draw2D->YMax, c.window.ymax, hair);
    }
}

// Each label and note the axes wrote lies whole on the picture or wholly off it.
void ExpectAxisWordsWhole(const TDraw2D& d) {
    const std::int64_t W = d.Image1->Width(), H = d.Image1->Height();
    for (const TTextBox& b : d.Drawn.axisWords) {
        const bool on = b.left >= 0 && b.top >= 0 && b.left + b.width <= W && b.top + b.height <= H;
        const bool off =
            b.left + b.width <= 0 || b.top + b.height <= 0 || b.left >= W || b.top >= H;
        EXPECT_TRUE(on || off) << "a label at (" << b.left << ", " << b.top << "), " << b.width
                               << " by " << b.height;
    }
}

// The windows the program chooses, with every level's own: no label is cut by the picture's edge.
TEST_F(OtherScene, ChosenWindowsCutNoLabel) {
    std::vector<std::vector<std::string>> scenes = {
        {"--triangle", "0 0; 1 0; 0 1", "--fit"},
        {"--triangle", "0 0; 1 0; 0 1", "--matrix", "0 1 0; 1 0 0; 0 0 1", "--fit"},
        {"--triangle", "-0.95 -0.95; 0.1 0; 0 0.1", "--fit"},
        {"--triangle", "0 0; 1e-6 0; 0 1e-6", "--fit"},
        {"--triangle", "0 0; 1e12 0; 0 -3e12", "--fit"},
    };
    for (int level = 1; level <= 24; ++level)
        scenes.push_back({"--challenge", std::to_string(level)});
    for (const std::vector<std::string>& args : scenes) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const std::unique_ptr<HeadlessProgram> drawn = PressedOnce(args);
        ASSERT_TRUE(drawn);
        ExpectAxisWordsWhole(*Draw2D);
    }
}

// Windows past the axes' largest step: Fit neither faults nor counts their billions of ticks.
TEST(FitWindowOfExtremes, NeitherFaultsNorRunsLong) {
    const std::vector<std::vector<TVector3>> cases = {
        {{1e300, 0, 1}, {0, 1e300, 1}, {-1e300, 5e-324, 1}},
        {{1e40, 0, 1}, {0, -1e40, 1}},
        {{4e31, 0, 1}, {0, 4e31, 1}},
    };
    for (const std::vector<TVector3>& points : cases) {
        const TWorldWindow w = FitWindow(points);
        EXPECT_NEAR((w.xmax - w.xmin) / (w.ymax - w.ymin), 1, 1e-9);
        for (const TVector3& p : points) {
            EXPECT_LE(w.xmin, p.x);
            EXPECT_GE(w.xmax, p.x);
            EXPECT_LE(w.ymin, p.y);
            EXPECT_GE(w.ymax, p.y);
        }
    }
}

// Every fitted picture has one scale across and down, holds both triangles in a window they fill
// half of at least, and its axes' tick labels keep apart.
TEST_F(OtherScene, FitGivesOneScaleAndAxesThatRead) {
    const std::vector<std::vector<std::string>> scenes = {
        {"--fit"},
        {"--triangle", "0 0; 1 0; 0 1", "--fit"},
        {"--triangle", "0 0; 1 0; 0 1", "--matrix", "2 0 0; 0 2 0; 0 0 1", "--fit"},
        {"--matrix", "0 1 0; 1 0 0; 0 0 1", "--fit"},
        {"--steps", "translate -1 -1; rotate 90; translate 1 1", "--fit"},
        {"--steps", "rotate 30 about 3 2", "--fit"},
        {"--matrix", "100 0 0; 0 100 0; 0 0 1", "--fit"},
        {"--matrix", "1 1 0; 1 1.000001 0; 0 0 1", "--fit"},
        {"--triangle", "0 0; 1e-6 0; 0 1e-6", "--fit"},
        {"--triangle", "0 0; 1e12 0; 0 3e12", "--fit"},
        {"--triangle", "1000 1000; 1001 1000; 1000 1001", "--fit"},
        {"--triangle", "-3 0; 3 0.5; 0 0.25", "--matrix", "0.2 0 0; 0 0.2 0; 0 0 1", "--fit"},
    };
    for (const std::vector<std::string>& args : scenes) {
        std::string named;
        for (const std::string& a : args)
            named += a + " ";
        SCOPED_TRACE(named);
        const std::unique_ptr<HeadlessProgram> drawn = PressedOnce(args);
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(drawn->backend.reports.empty());
        const TDraw2D& d = *Draw2D;
        const double across = d.XMax - d.XMin, down = d.YMax - d.YMin;
        EXPECT_NEAR(across, down, 1e-12 * across);
        double side = 0;
        double box[4] = {0, 0, 0, 0}; // the origin belongs
        for (const TVector3* p : {&d.A, &d.B, &d.C, &d.A1, &d.B1, &d.C1}) {
            EXPECT_TRUE(p->x > d.XMin && p->x < d.XMax && p->y > d.YMin && p->y < d.YMax);
            box[0] = std::min(box[0], p->x);
            box[1] = std::max(box[1], p->x);
            box[2] = std::min(box[2], p->y);
            box[3] = std::max(box[3], p->y);
        }
        side = std::max(box[1] - box[0], box[3] - box[2]);
        EXPECT_GE(side / across, 0.5 - 1e-9);
        TCanvas& canvas = *Draw2D->Image1->Canvas();
        for (const TDrawnItem& item : d.Drawn.items) {
            const auto* axis = std::get_if<TDrawnAxis>(&item);
            if (!axis) continue;
            double step = 1;
            for (int k = 0; k < std::abs(axis->k); ++k)
                step = axis->k > 0 ? step * 10 : step / 10;
            const double apart = step * (axis->horizontal ? d.ScaleX : d.ScaleY);
            EXPECT_LE(axis->last - axis->first, 40);
            for (std::int32_t i = axis->first; i <= axis->last; ++i) {
                const double needed =
                    axis->horizontal ? canvas.TextWidth(std::to_string(i)) : canvas.TextHeight();
                EXPECT_LT(needed, apart)
                    << "label " << i << " of an axis along " << (axis->horizontal ? "x" : "y");
            }
        }
    }
}

TEST_F(OtherScene, FiniteValuesThatFaultAreReportedByDraw) {
    struct {
        std::vector<std::string> args;
        const char* fault;
    } cases[] = {
        // A maps far outside 32-bit pixels.
        {{"--triangle", "1e300 0; 4 1; 1 4"}, "Invalid floating point operation"},
        // The fitted window is beyond doubles.
        {{"--triangle", "-1.7e308 0; 1.7e308 1; 1 4", "--fit"}, "Floating point overflow"},
        // The image overflows in the matrix product.
        {{"--matrix", "1e308 0 0; 0 1 0; 0 0 1", "--triangle", "2 0; 0 0; 0 1"},
         "Floating point overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const std::unique_ptr<HeadlessProgram> drawn = PressedOnce(c.args);
        ASSERT_TRUE(drawn);
        HeadlessProgram& fresh = *drawn;
        ASSERT_EQ(fresh.backend.reports.size(), 1u);
        EXPECT_EQ(fresh.backend.reports[0], c.fault);
    }
}

TEST(SceneOptions, BadValuesNameTheOptionAndTheValue) {
    struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--matrix", "1 2 3"}, "--matrix \"1 2 3\": needs 9 numbers, got 3"},
        {{"--matrix", "1 2 3 4 5 6 7 8 9 10"},
         "--matrix \"1 2 3 4 5 6 7 8 9 10\": needs 9 numbers, got 10"},
        {{"--matrix", "1 2; 3 4 5 6 7; 8 9"},
         "--matrix \"1 2; 3 4 5 6 7; 8 9\": needs 3 rows of 3 numbers"},
        {{"--matrix", "1 2 x 4 5 6 7 8 9"},
         "--matrix \"1 2 x 4 5 6 7 8 9\": \"x\" is not a number"},
        {{"--matrix", "1 0 0 0 1 0 0 0 nan"},
         "--matrix \"1 0 0 0 1 0 0 0 nan\": \"nan\" is not a finite number"},
        {{"--triangle", "0 0; 1 1; inf 2"},
         "--triangle \"0 0; 1 1; inf 2\": \"inf\" is not a finite number"},
        {{"--triangle", "0 0; 1 1; 1e400 2"},
         "--triangle \"0 0; 1 1; 1e400 2\": \"1e400\" is not a finite number"},
        {{"--triangle", "0 0; 1 1; 2,5 3"},
         "--triangle \"0 0; 1 1; 2,5 3\": needs 6 numbers, got 7"},
        {{"--triangle", "0 0; 1 1; 2.5.1 3"},
         "--triangle \"0 0; 1 1; 2.5.1 3\": \"2.5.1\" is not a number"},
        {{"--window", "1 0 0 1"}, "--window \"1 0 0 1\": xmin must be less than xmax"},
        {{"--window", "0 1 5 5"}, "--window \"0 1 5 5\": ymin must be less than ymax"},
        {{"--window", "0 1; 0 1"}, "--window \"0 1; 0 1\": needs 4 numbers with no \";\""},
        {{"--window", ""}, "--window \"\": needs 4 numbers, got 0"},
        {{"--window"}, "--window needs a value"},
        {{"--fit=yes"}, "--fit takes no value"},
        {{"--fit", "--window", "0 1 0 1"}, "--window and --fit cannot be given together"},
        {{"--bogus"}, "unknown setting --bogus"},
        // A refusal stays one line whatever was typed (found by the options' fuzzer).
        {{"--matrix", "1 2 x\ny 5 6 7 8 9"},
         "--matrix \"1 2 x\\x0ay 5 6 7 8 9\": \"x\" is not a number"},
        {{"--window", "0 1 0 \x01"}, "--window \"0 1 0 \\x01\": \"\\x01\" is not a number"},
        {{"--bo\x1bgus"}, "unknown setting --bo\\x1bgus"},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.args);
        EXPECT_FALSE(parsed.ok) << c.args[0];
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(SceneOptions, NumbersAreReadAsTypedInTheCLocale) {
    const Parsed parsed = Parse({"--triangle", " +1.5e1,-0.25 ;\t3  4;5 6 ", "--window=-1 1 -2 2"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.scene.A, (TVector3{15, -0.25, 1}));
    EXPECT_EQ(parsed.scene.C, (TVector3{5, 6, 1}));
    EXPECT_EQ(parsed.scene.window, (TWorldWindow{-1, 1, -2, 2}));
    EXPECT_EQ(parsed.scene.matrix, DemoMatrix());
}

} // namespace
