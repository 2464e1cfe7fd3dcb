// Other matrices, triangles and windows: the command line's scene options and what Draw makes of
// them.
#include "app/ScenePicture.h"
#include "app/scene/CurrentScene.h"
#include "app/text/SceneOptions.h"
#include "numeric/FloatFault.h"
#include "tests/HeadlessProgram.h"

#include <gtest/gtest.h>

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

TEST_F(OtherScene, FitHoldsBothTrianglesAndTheOriginWithAMargin) {
    struct {
        const char* triangle;
        const char* matrix;
        TWorldWindow window;
    } cases[] = {
        // Design's triangles: x from -2 to 7, y from 0 to 13, widened by a tenth each side.
        {"0 0; 4 1; 1 4", "-2 -1 0; 1 2 0; 5 6 1", {-2.9, 7.9, -1.3, 14.3}},
        // Far from the origin, which still belongs.
        {"10 10; 12 10; 10 14", "1 0 0; 0 1 0; 0 0 1", {-1.2, 13.2, -1.4, 15.4}},
        // All at the origin: spans of 0 are widened by 1.
        {"0 0; 0 0; 0 0", "1 0 0; 0 1 0; 0 0 1", {-1, 1, -1, 1}},
        // A segment along x: y spans 0.
        {"1 0; 3 0; 2 0", "2 0 0; 0 2 0; 0 0 1", {-0.6, 6.6, -1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.triangle);
        const std::unique_ptr<HeadlessProgram> drawn =
            PressedOnce({"--triangle", c.triangle, "--fit", "--matrix", c.matrix});
        ASSERT_TRUE(drawn);
        HeadlessProgram& fresh = *drawn;
        EXPECT_TRUE(fresh.backend.reports.empty());
        EXPECT_DOUBLE_EQ(Draw2D->XMin, c.window.xmin);
        EXPECT_DOUBLE_EQ(Draw2D->XMax, c.window.xmax);
        EXPECT_DOUBLE_EQ(Draw2D->YMin, c.window.ymin);
        EXPECT_DOUBLE_EQ(Draw2D->YMax, c.window.ymax);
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
