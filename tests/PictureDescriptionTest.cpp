/*
 * Checks that the words read out for a picture tell what was really drawn in it. Each test sets up
 * a HeadlessProgram before it touches the shared Draw2D, draws by the Draw button, by direct calls
 * or from a scene, and then searches the text of DescribePicture. The description follows the
 * drawing calls, so clearing the picture or a fault halfway through changes what it may say.
 */
#include "app/text/PictureDescription.h"
#include "app/ScenePicture.h"

#include "app/text/SceneOptions.h"
#include "plot/Graph2d_2005.h"
#include "plot/Overlays.h"
#include "tests/FaultAsserts.h"
#include "tests/HeadlessProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An exact, case-sensitive search: a part must match in wording and spacing, but where it stands
// in the text is not checked.
bool Says(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PictureDescription, BlankUntilDrawThenWhichPointWentWhere) {
    HeadlessProgram program;
    const std::string blank = DescribePicture(*Draw2D);
    EXPECT_EQ(blank, "The picture is blank: 500 by 500 pixels, all white. Press Draw to plot the "
                     "axes, triangle ABC and its image A1B1C1.");

    program.PressDraw();
    // Corners are row vectors multiplied by the matrix: B (4, 1) gives x = -2*4 + 1 + 5 = -2 and y
    // = -4 + 2*1 + 6 = 4, the B1 expected below.
    const std::string drawn = DescribePicture(*Draw2D);
    for (
        const char* part : {
            "World window: x from -2 to 9, y from -1 to 13, shown on 500 by 500 pixels",
            "Horizontal axis in red along y = 0, from x = -2 to 9: ticks 1 apart, labelled -1 to 7",
            "Vertical axis in red along x = 0, from y = -1 to 13: ticks 1 apart, labelled -1 to 11",
            "exponent 0",
            "Triangle ABC in teal, corners A (0, 0), B (4, 1) and C (1, 4).",
            "The matrix with rows (-2, -1, 0), (1, 2, 0), (5, 6, 1)",
            "giving (-2x + y + 5, -x + 2y + 6, 1)",
            "A (0, 0) goes to A1 (5, 6), B (4, 1) to B1 (-2, 4), C (1, 4) to C1 (7, 13).",
            "Triangle A1B1C1 in purple, corners A1 (5, 6), B1 (-2, 4) and C1 (7, 13).",
        })
        EXPECT_TRUE(Says(drawn, part)) << part << "\nnot in:\n" << drawn;
    // Drawing the same again shows nothing new.
    program.PressDraw();
    EXPECT_EQ(DescribePicture(*Draw2D), drawn);
    // Clearing starts over.
    Draw2D->ClearPicture(255, 255, 255);
    EXPECT_EQ(DescribePicture(*Draw2D), blank);
}

TEST(PictureDescription, TellsOnlyWhatWasDrawnBeforeAFault) {
    HeadlessProgram program;
    Draw2D->SetWorldWindow(0, 10, 0, 10);
    Draw2D->Triangle({1, 1, 1}, {2, 1, 1}, {1, 2, 1}, 0, 0, 0);
    // An axis from 5 to 5 has no length, and the call faults. The triangle before it must stay in
    // the description, while the axis must not appear.
    ExpectFault(TFloatFaultKind::Invalid, [] { Draw2D->AxisX(5, 5, 0, 255, 0, 0); });
    const std::string text = DescribePicture(*Draw2D);
    EXPECT_TRUE(Says(text, "Triangle in black, corners (1, 1), (2, 1) and (1, 2).")) << text;
    EXPECT_FALSE(Says(text, "axis")) << text;
    // Steps in powers of ten read as numbers, whatever the decade.
    Draw2D->SetWorldWindow(0, 1000, 0, 0.05);
    Draw2D->AxisX(0, 1000, 0, 0, 0, 255);
    Draw2D->AxisY(0, 0.05, 0, 0, 0, 255);
    const std::string axes = DescribePicture(*Draw2D);
    EXPECT_TRUE(
        Says(axes, "in blue along y = 0, from x = 0 to 1000: ticks 100 apart, labelled 1 to 8"))
        << axes;
    // The step has to be written out as 0.01, not as a power of ten or with trailing digits.
    EXPECT_TRUE(Says(axes, "ticks 0.01 apart")) << axes;
}

TEST(PictureDescription, NumbersForPeopleCornersTogetherAndTheFactsLast) {
    struct Case {
        TScene scene;
        std::vector<const char*> says;
    };
    TScene turn = DesignScene(), collapse = DesignScene(), flipped = DesignScene();
    // A corner (1, 4) goes to (0.8 - 2.4, 0.6 + 3.2) = (-1.6, 3.8), and the angle with cosine 0.8
    // is 36.8699 degrees.
    turn.matrix = {{{0.8, 0.6, 0}, {-0.6, 0.8, 0}, {0, 0, 1}}};
    // The corners and images span x from -1.6 to 4; the expected window adds 0.56, a tenth of that
    // width, at each side.
    turn.fit = true;
    // With two zero rows each corner becomes the last row, so all three land on (1, 1).
    collapse.matrix = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}};
    flipped.matrix = {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}};
    // The copy must come after flipped has its matrix, or labelled would lack the reflection.
    TScene stepped = DesignScene(), labelled = flipped;
    // The origin shows the order of the steps: (0, 0) moves to (-1, -1), turns to (1, -1) and ends
    // at (2, 0), the last row of the expected matrix.
    ASSERT_EQ(ReadSceneArguments({"--steps", "translate -1 -1; rotate 90; translate 1 1"}, stepped),
              "");
    labelled.show = kShowLabels | kShowArea;
    const Case cases[] = {
        {turn,
         {"x from -2.16 to 4.56", "C (1, 4) to C1 (-1.6, 3.8)",
          "It is a rotation by 36.8699\u00b0 about (0, 0)."}},
        {collapse,
         {"A (0, 0) goes to A1 (1, 1), B (4, 1) to B1 (1, 1), C (1, 4) to C1 (1, 1).",
          "Triangle A1B1C1 in purple: A1, B1 and C1 all at (1, 1): the image is a single point.",
          "It has no inverse."}},
        // C1 lands on B: each keeps its own name.
        {flipped,
         {"Triangle A1B1C1 in purple, corners A1 (0, 0), B1 (1, 4) and C1 (4, 1).",
          "It is a reflection in the line y = x."}},
        {stepped,
         {"The matrix is the product of steps, the first acting first: translate by (-1, -1), "
          "then rotate by 90\u00b0 anticlockwise about the origin, then translate by (1, 1).\n"
          "The matrix with rows (0, 1, 0), (-1, 0, 0), (2, 0, 1)"}},
        // What the overlays write is read out too, in UTF-8: the corners' names first, as they
        // are placed first, the legend's sentence last.
        {labelled,
         {"Written in the picture: \"A\" in teal, \"B\" in teal, \"C\" in teal, \"A1\" in "
          "purple, \"B1\" in purple, \"C1\" in purple, \"det = -1: areas \u00d7 1, orientation "
          "reversed\" in the colour red 110, green 0, blue 110."}},
    };
    for (const Case& c : cases) {
        // A new program for each case, so that no earlier scene is left in the description.
        HeadlessProgram program;
        DrawSceneAfresh(c.scene);
        const std::string text = DescribePicture(*Draw2D);
        for (const char* part : c.says)
            EXPECT_TRUE(Says(text, part)) << part << "\nnot in:\n" << text;
        // Both searches run from the end, so in a text of several lines the last one must be the
        // determinant's.
        EXPECT_EQ(text.rfind("\nIts determinant is ", text.size()), text.rfind('\n')) << text;
        // A run of zeros betrays a double written to its last digits, as 0.8 would be as
        // 0.80000000000000004.
        EXPECT_FALSE(Says(text, "0000000")) << text;
    }
}

} // namespace
