// M from named steps: each step's matrix, their product in order, the texts, and refusals.
#include "app/scene/Steps.h"
#include "app/text/PageAddress.h"
#include "app/text/SceneFields.h"
#include "app/text/SceneOptions.h"
#include "numeric/BigFloat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Points are row vectors, so the translation (e, f) stands in the last row and a list of steps
// multiplies from left to right.
TMatrix3 Affine(double a, double b, double c, double d, double e, double f) {
    return {{{a, b, 0}, {c, d, 0}, {e, f, 1}}};
}

// A refused text fails the test by EXPECT, since ASSERT cannot be used in a function that returns
// a value.
TMatrix3 Of(const std::string& text) {
    std::vector<TStep> steps;
    const std::string why = ReadSteps(text, steps).Why();
    EXPECT_EQ(why, "") << text;
    return StepsMatrix(steps);
}

TEST(Steps, EachKindMakesItsMatrixBitForBit) {
    // The square root of 3 over 2, as a double.
    const double c30 = 0.8660254037844386;
    struct Case {
        const char* text;
        // For a step about a point, the last row is where the origin lands. With "rotate 90 about
        // 1 1" the origin is (-1, -1) from the centre, turns to (1, -1) and ends at (2, 0). With
        // "scale 2 3 about 1 1" it ends at (1 - 2, 1 - 3) = (-1, -2).
        TMatrix3 M;
    } cases[] = {
        {"translate 3 -2", Affine(1, 0, 0, 1, 3, -2)},
        {"rotate 90", Affine(0, 1, -1, 0, 0, 0)},
        {"rotate 30", Affine(c30, 0.5, -0.5, c30, 0, 0)},
        {"rotate -90", Affine(0, -1, 1, 0, 0, 0)},
        {"rotate 90 about 1 1", Affine(0, 1, -1, 0, 2, 0)},
        {"scale 2", Affine(2, 0, 0, 2, 0, 0)},
        {"scale 2 3", Affine(2, 0, 0, 3, 0, 0)},
        {"scale 2 about 1 1", Affine(2, 0, 0, 2, -1, -1)},
        {"scale 2 3 about 1 1", Affine(2, 0, 0, 3, -1, -2)},
        {"shear x 2", Affine(1, 0, 2, 1, 0, 0)},
        {"shear y 2", Affine(1, 2, 0, 1, 0, 0)},
        {"reflect x", Affine(1, 0, 0, -1, 0, 0)},
        {"reflect y", Affine(-1, 0, 0, 1, 0, 0)},
        {"reflect 45", Affine(0, 1, 1, 0, 0, 0)},
        {"reflect 30", Affine(0.5, c30, c30, -0.5, 0, 0)},
        {"matrix 1 2 3 4", Affine(1, 2, 3, 4, 0, 0)},
        // The first step acts first: the order matters.
        {"translate 1 0; rotate 90", Affine(0, 1, -1, 0, 0, 1)},
        {"rotate 90; translate 1 0", Affine(0, 1, -1, 0, 1, 0)},
        {"translate -1 -1\nrotate 90\ntranslate 1 1", Affine(0, 1, -1, 0, 2, 0)},
        {"  scale 0.1 ;; scale 10 ", Affine(1, 0, 0, 1, 0, 0)}, // 0.1 x 10 rounds once, to 1
        // cos 45 and sin 45 round to one double c: c c - c c is 0 exactly, and 2 c c, a hair
        // over 1, rounds up.
        {"rotate 45; translate 0 0; rotate 45",
         Affine(0, 0x1.0000000000001p+0, -0x1.0000000000001p+0, 0, 0, 0)},
        // Turns in a row about one point are one turn: a quarter turn, or none, exactly.
        {"rotate 45; rotate 45", Affine(0, 1, -1, 0, 0, 0)},
        {"translate 1 0; rotate 45; rotate 45; rotate -90", Affine(1, 0, 0, 1, 1, 0)},
        {"rotate 30 about 1 1; rotate 60 about 1 1", Affine(0, 1, -1, 0, 2, 0)},
    };
    // The comparison allows no tolerance, so a change in the order of rounding inside the product
    // can fail a case.
    for (const Case& c : cases)
        EXPECT_EQ(Of(c.text), c.M) << c.text;
    // Working in degrees makes these exact; std::cos of the double nearest to pi / 2 gives about
    // 6e-17 instead of 0.
    EXPECT_EQ(big::CosDegrees(90), 0.0);
    EXPECT_EQ(big::SinDegrees(90), 1.0);
    EXPECT_EQ(big::CosDegrees(30), c30);
    EXPECT_EQ(big::SinDegrees(30), 0.5);
}

// The texts must already be in the form StepsText writes, down to "; " between steps and "-3e-07",
// because the output is compared with the input word for word.
TEST(Steps, TextsReadBackToTheSameStepsAndWords) {
    for (const char* text : {"translate -1 -1; rotate 90; translate 1 1",
                             "rotate 12.5 about 0.1 -3e-07; scale 2 3 about 1 1; shear y -0.25",
                             "reflect x; reflect 30; matrix 1 2 3 4; scale 5"}) {
        std::vector<TStep> steps, again;
        ASSERT_EQ(ReadSteps(text, steps), "");
        EXPECT_EQ(StepsText(steps), text);
        // Reading the written text again shows that no digit of a number is lost on the way.
        ASSERT_EQ(ReadSteps(StepsText(steps), again), "");
        EXPECT_EQ(again, steps);
    }
    std::vector<TStep> steps;
    ASSERT_EQ(ReadSteps("translate -1 -1; rotate 90; translate 1 1", steps), "");
    EXPECT_EQ(DescribeSteps(steps), "translate by (-1, -1), then rotate by 90\u00b0 anticlockwise "
                                    "about the origin, then translate by (1, 1)");
}

TEST(Steps, BadListsAreRefusedInOneLineNamingTheStep) {
    struct Case {
        const char* text;
        // The whole message, with the step's number counted from 1. Control characters are shown
        // as \x09 or \x01, which keeps it on one line, and a tab parts words just as a space does.
        const char* why;
    } cases[] = {
        {"spin 90", "step 1, \"spin 90\": unknown step (translate, rotate, scale, shear, reflect "
                    "or matrix)"},
        {"translate 1", "step 1, \"translate 1\": a number is missing"},
        {"rotate 90; translate 1 2 3", "step 2, \"translate 1 2 3\": \"3\" is one word too many"},
        {"rotate nan", "step 1, \"rotate nan\": \"nan\" is not a finite number"},
        {"rotate 90 about 1", "step 1, \"rotate 90 about 1\": a number is missing"},
        {"shear z 2", "step 1, \"shear z 2\": say x or y, then the factor"},
        {"", "no step given"},
        {" ; \n ", "no step given"},
        {"rotate 1\t\x01", "step 1, \"rotate 1\\x09\\x01\": \"\\x01\" is one word too many"},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, so nothing read from an earlier text can be left in it.
        std::vector<TStep> steps;
        EXPECT_EQ(ReadSteps(c.text, steps), c.why) << c.text;
    }
    std::string many;
    // The loop runs to kMaxSteps inclusive and so writes 101 steps, one more than the limit.
    for (std::size_t i = 0; i <= kMaxSteps; ++i)
        many += "rotate 1;";
    std::vector<TStep> steps;
    EXPECT_EQ(ReadSteps(many, steps), "more than 100 steps");
    // A non-finite number never reaches a matrix.
    EXPECT_NE(ReadSteps("scale 1e999", steps), "");
}

TEST(Steps, OptionsAndTheTextsOfTheScene) {
    // Follows one list of steps from the option to the scene, out to the command line and the page
    // address, and back from the address to an equal scene.
    TScene scene = DesignScene();
    EXPECT_EQ(ReadSceneArguments({"--steps", "translate -1 -1; rotate 90; translate 1 1"}, scene),
              "");
    // The same matrix as "rotate 90 about 1 1": moving (1, 1) to the origin, turning and moving
    // back.
    EXPECT_EQ(scene.matrix, Affine(0, 1, -1, 0, 2, 0));
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with these words.
    EXPECT_EQ(SceneCommandLine(scene).rfind(
                  "linear-transform --steps \"translate -1 -1; rotate 90; translate 1 1\" ", 0),
              0u);
    // In the query a space becomes "+", while the semicolons between steps stay as they are.
    const std::string query = SceneAddressQuery(scene);
    EXPECT_EQ(query.rfind("?steps=translate+-1+-1;+rotate+90;+translate+1+1&", 0), 0u) << query;
    const TPageStart back = ReadPageAddress(query);
    EXPECT_EQ(back.refusal, TRefusal());
    EXPECT_EQ(back.scene.matrix, scene.matrix);
    // The steps must come back as well as the matrix, which alone would not tell how it was made.
    EXPECT_EQ(back.scene.steps, scene.steps);
    TScene refused = DesignScene();
    // Here the value follows "=" in the same word; above, it was a word of its own. Both forms are
    // read.
    EXPECT_EQ(ReadSceneArguments({"--steps=rotate 90", "--matrix=1 0 0; 0 1 0; 0 0 1"}, refused),
              "--matrix and --steps cannot be given together: the steps make the matrix");
    EXPECT_EQ(ReadSceneArguments({"--steps=rotate 90 about"}, refused),
              "--steps: step 1, \"rotate 90 about\": a number is missing");
    // Each step is finite by itself, but 1e300 * 1e300 = 1e600 is over the largest double, about
    // 1.8e308, so the check has to be on the product.
    EXPECT_EQ(ReadSceneArguments({"--steps=scale 1e300; scale 1e300"}, refused),
              "--steps: their product is beyond the doubles");
}

} // namespace
