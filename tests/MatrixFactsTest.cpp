// M's facts: a table of matrices and what the description reads out for them.
#include "plot/MatrixFacts.h"
#include "app/scene/DoubleText.h"
#include "app/scene/Steps.h"
#include "app/scene/TransformMotion.h"
#include "app/text/MatrixFactsText.h"
#include "numeric/BigFloat.h"
#include "numeric/BigRational.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Points are row vectors multiplied from the left, so x' = a x + c y + e and y' = b x + d y + f:
// the translation (e, f) sits in the bottom row. For example, Affine(1, 0, 2, 1, 0, 0) sends (0,
// 1) to (2, 1), a shear along x. The last column 0, 0, 1 keeps w at 1.
TMatrix3 Affine(double a, double b, double c, double d, double e, double f) {
    return {{{a, b, 0}, {c, d, 0}, {e, f, 1}}};
}

// The whole description is compared, so the order of its sentences and their punctuation are fixed
// here too. The first row can be followed by hand: the determinant is -2 * 2 - (-1) * 1 = -3, and
// the trace is 0, so the eigenvalues solve t * t = 3. The point (-0.5, -6.5) stays, since -2 *
// -0.5 + 1 * -6.5 + 5 = -0.5 and -1 * -0.5 + 2 * -6.5 + 6 = -6.5.
TEST(MatrixFacts, ReadOutForEachKindOfMatrix) {
    struct Case {
        const char* name;
        TMatrix3 M;
        const char* text;
    } cases[] = {
        {"the design's",
         {{{-2, -1, 0}, {1, 2, 0}, {5, 6, 1}}},
         "Its determinant is -3: areas are multiplied by 3 and orientation is reversed. Its "
         "inverse has rows (-2/3, -1/3, 0), (1/3, 2/3, 0) and (4/3, -7/3, 1), about (-0.666667, "
         "-0.333333, 0), (0.333333, 0.666667, 0) and (1.33333, -2.33333, 1). Its eigenvalues are "
         "\u00b1\u221a3, about 1.73205 and -1.73205. It keeps the point (-0.5, -6.5) fixed."},
        // w not kept: the picture's map and the 3 x 3 said apart.
        {"the identity on x and y, w made 0",
         {{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
         "Its determinant is 1: areas are multiplied by 1 and orientation is kept. As a 3 \u00d7 "
         "3, "
         "with w, M's determinant is 0. M has no inverse. Its eigenvalue is 1, twice. On x and y "
         "it is the identity: every point stays where it is; w is not kept at 1."},
        {"identity", Affine(1, 0, 0, 1, 0, 0),
         "Its determinant is 1: areas are multiplied by 1 and orientation is kept. Its inverse "
         "has rows (1, 0, 0), (0, 1, 0) and (0, 0, 1). Its eigenvalue is 1, twice. It is the "
         "identity: every point stays where it is."},
        {"translation", Affine(1, 0, 0, 1, 3, -2),
         "Its determinant is 1: areas are multiplied by 1 and orientation is kept. Its inverse "
         "has rows (1, 0, 0), (0, 1, 0) and (-3, 2, 1). Its eigenvalue is 1, twice. It is a "
         "translation by (3, -2)."},
        {"rotation about a point", Affine(0, 1, -1, 0, 2, 0),
         "Its determinant is 1: areas are multiplied by 1 and orientation is kept. Its inverse "
         "has rows (0, -1, 0), (1, 0, 0) and (0, 2, 1). Its eigenvalues are a complex pair, "
         "\u00b1i, of modulus 1 at \u00b190\u00b0, so M turns every direction. It keeps the point "
         "(1, 1) "
         "fixed. It is a rotation by 90\u00b0 about (1, 1)."},
        {"reflection in y = x", Affine(0, 1, 1, 0, 0, 0),
         "Its determinant is -1: areas are multiplied by 1 and orientation is reversed. Its "
         "inverse has rows (0, 1, 0), (1, 0, 0) and (0, 0, 1). Its eigenvalues are 1 and -1. It "
         "is a reflection in the line y = x."},
        {"reflection in x = 2", Affine(-1, 0, 0, 1, 4, 0),
         "Its determinant is -1: areas are multiplied by 1 and orientation is reversed. Its "
         "inverse has rows (-1, 0, 0), (0, 1, 0) and (4, 0, 1). Its eigenvalues are 1 and -1. It "
         "is a reflection in the line x = 2."},
        {"scaling about a point", Affine(2, 0, 0, 2, -1, -1),
         "Its determinant is 4: areas are multiplied by 4 and orientation is kept. Its inverse "
         "has rows (0.5, 0, 0), (0, 0.5, 0) and (0.5, 0.5, 1). Its eigenvalue is 2, twice. It "
         "keeps the point (1, 1) fixed. It is a scaling by 2 about (1, 1)."},
        {"shear", Affine(1, 0, 2, 1, 0, 0),
         "Its determinant is 1: areas are multiplied by 1 and orientation is kept. Its inverse "
         "has rows (1, 0, 0), (-2, 1, 0) and (0, 0, 1). Its eigenvalue is 1, twice. It is a shear "
         "along x: x moves by 2 y."},
        {"projection, area 0", Affine(1, 0, 0, 0, 0, 0),
         "Its determinant is 0: every area becomes 0, the plane flattened onto a line or a point. "
         "It has no inverse. Its eigenvalues are 1 and 0. It is a projection onto the line y = "
         "0."},
        {"a turn with no name, typed as decimals", Affine(0.8, 0.6, -0.6, 0.8, 0, 0),
         "Its determinant is 1: areas are multiplied by 1 and orientation is kept. Its inverse "
         "has rows (0.8, -0.6, 0), (0.6, 0.8, 0) and (0, 0, 1). Its eigenvalues are a complex "
         "pair, 0.8 \u00b1 0.6i, of modulus 1 at \u00b136.8699\u00b0, so M turns every direction. "
         "It keeps the "
         "point (0, 0) fixed. It is a rotation by 36.8699\u00b0 about (0, 0)."},
        {"a glide reflection (no name)", Affine(1, 0, 0, -1, 3, 0),
         "Its determinant is -1: areas are multiplied by 1 and orientation is reversed. Its "
         "inverse has rows (1, 0, 0), (0, -1, 0) and (-3, 0, 1). Its eigenvalues are 1 and -1."},
        {"everything to one point",
         {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}},
         "Its determinant is 0: every area becomes 0, the plane flattened onto a line or a point. "
         "It has no inverse. Its eigenvalue is 0, twice. It keeps the point (1, 1) fixed."},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the name tells which matrix failed.
    for (const Case& c : cases)
        EXPECT_EQ(DescribeFacts(FactsOf(c.M)), c.text) << c.name;
}

// Directions are angles in degrees of the lines that the 2 x 2 part maps to themselves, with
// points as row vectors. The second half moves to entries near the top of the double range.
TEST(MatrixFacts, EigenDirectionsAndExtremeEntries) {
    const TMatrixFacts shear = FactsOf(Affine(1, 0, 2, 1, 0, 0));
    ASSERT_TRUE(shear.direction1);
    EXPECT_EQ(*shear.direction1, 0); // the x axis stays: (1, 0) A = (1, 0)
    // The shear has the eigenvalue 1 twice but only one direction that it keeps, so the second
    // stays empty, not a repeat of the first.
    EXPECT_FALSE(shear.direction2);
    const TMatrixFacts stretch = FactsOf(Affine(3, 0, 0, 2, 0, 0));
    // The larger eigenvalue comes first, and direction1 belongs to eigen1: 3 goes with the x axis
    // at 0 degrees, 2 with the y axis at 90.
    EXPECT_EQ(stretch.eigen1, 3);
    EXPECT_EQ(*stretch.direction1, 0);
    EXPECT_EQ(*stretch.direction2, 90);
    EXPECT_FALSE(FactsOf(Affine(0, 1, -1, 0, 0, 0)).direction1); // a turn keeps no direction
    // A determinant beyond the doubles is said to be so; no fact reads "inf" or "nan".
    const std::string huge = DescribeFacts(FactsOf(Affine(1e300, 1e300, -1e300, 1e300, 1e308, 0)));
    // The determinant is 1e300 * 1e300 + 1e300 * 1e300 = 2e600, while doubles end near 1.8e308, so
    // it has to be held in a wider number. rfind with position 0 can match only at the start,
    // which makes this a test of the prefix.
    EXPECT_EQ(huge.rfind("Its determinant is 2e600 (beyond the largest double): ", 0), 0u) << huge;
    EXPECT_EQ(huge.find("inf"), std::string::npos) << huge;
    EXPECT_EQ(huge.find("not a number"), std::string::npos) << huge;
    EXPECT_EQ(huge.find("It is a rotation"), std::string::npos) << huge; // it scales by 1.4e300
}

// Builds a matrix from the text of steps that a user would type. ReadSteps gives something that
// tests true when it refuses the text. The check is an EXPECT because an ASSERT needs a function
// returning void; a text that is refused therefore marks the calling test as failed, and the
// matrix is still built from whatever steps holds.
TMatrix3 OfSteps(const char* text) {
    std::vector<TStep> steps;
    EXPECT_FALSE(ReadSteps(text, steps)) << text;
    return StepsMatrix(steps);
}

// Compares only the phrase that names the map. In the first row x' = x + 2 y + 3 = x + 2 (y +
// 1.5), so points with y = -1.5 stay put. In the shear along y = x, (1, 0) goes to (2, 1): it
// moves by sqrt 2 from a distance of 1/sqrt 2, and the ratio is the 2 in the text.
TEST(MatrixFacts, NamesEveryKindAboutAnyLine) {
    const double c30 = big::CosDegrees(30), s30 = big::SinDegrees(30);
    const struct {
        TMatrix3 M;
        // Empty where the map has no name. For the oblique kinds the direction is the one in which
        // points move: the projection takes (0, 1) to (1, 0), a move of (1, -1) on a line at 135
        // degrees, and the reflection takes (0, 1) to (1, -1), a move of (1, -2) on a line at
        // 116.565 degrees.
        const char* kind;
    } cases[] = {
        {{{{1, 0, 0}, {2, 1, 0}, {3, 0, 1}}},
         "a shear along x, keeping the line y = -1.5: x moves by 2 (y + 1.5)"},
        {Affine(1, 3, 0, 1, 0, 0), "a shear along y: y moves by 3 x"},
        {Affine(2, 1, -1, 0, 0, 0),
         "a shear along the line y = x: each point moves along it by 2 times its distance from "
         "it"},
        {Affine(0.5, 0.5, 0.5, 0.5, 1, -1), "a projection onto the line y = x - 2"},
        {Affine(1, 0, 0, 0, 0, 3), "a projection onto the line y = 3"},
        {Affine(1, 0, 1, 0, 0, 0), "an oblique projection onto the line y = 0, along the "
                                   "direction at 135\u00b0"},
        {Affine(1, 0, 1, -1, 0, 0), "an oblique reflection in the line y = 0, along the "
                                    "direction at 116.565\u00b0"},
        {Affine(0.6, 0.8, 0.8, -0.6, 0, 0), "a reflection in the line y = 0.5x"},
        {OfSteps("scale 1 2"), "a stretch by 2 from the line y = 0"},
        {OfSteps("scale 3 1 about 1 0"), "a stretch by 3 from the line x = 1"},
        {OfSteps("scale -2"), "a scaling by -2 about (0, 0)"},
        {OfSteps("scale -1 2 about 1 1"), "a scaling by -1 along x and 2 along y about (1, 1)"},
        {Affine(1, 2, -2, 1, 0, 0),
         "a scaling by \u221a5 (about 2.23607) about (0, 0) with a rotation by 63.4349\u00b0"},
        // Cosines and sines are no fractions: the angle is named exactly all the same.
        {Affine(c30, s30, -s30, c30, 0, 0), "a rotation by 30\u00b0 about (0, 0)"},
        {OfSteps("rotate 12.3 about 1 1"), "a rotation by 12.3\u00b0 about (1, 1)"},
        {OfSteps("reflect 30"), "a reflection in the line y = 0.57735x (at 30\u00b0)"},
        {Affine(1, 0, 0, -1, 3, 0), ""},            // a glide reflection
        {OfSteps("reflect 30; translate 0 2"), ""}, // and one of rounded entries
    };
    for (const auto& c : cases)
        EXPECT_EQ(KindText(FactsOf(c.M)), c.kind) << DescribeFacts(FactsOf(c.M));
    const TMatrixFacts turn = FactsOf(Affine(c30, s30, -s30, c30, 0, 0));
    // The cosine of 30 degrees is irrational, so its entry is a rounded double; the angle must
    // still come back as exactly 30. The turn with entries 0.8 and 0.6 below has exact fractions
    // for entries but no such angle: 36.8699 is only a rounding, and the flag says so.
    EXPECT_TRUE(turn.angleExact);
    EXPECT_EQ(turn.angleDegrees, 30);
    EXPECT_FALSE(FactsOf(Affine(0.8, 0.6, -0.6, 0.8, 0, 0)).angleExact);
    // The glide's rounded entries have a lone fixed point 1e16 away: the rounding's, not said.
    EXPECT_FALSE(FactsOf(OfSteps("reflect 30; translate 0 2")).fixedPoint);
}

// Entries are taken as the fractions they stand for, so results come out as fractions and roots.
// For the rows (1, 2) and (3, 4) the trace is 5 and the determinant -2, hence the root of 25 + 8 =
// 33. With decimals, 1/10 * 3/5 - 1/5 * 3/10 is exactly 0. For the scaling by 4 with a shift of 1,
// x = 4 x + 1 gives the fixed x = -1/3.
TEST(MatrixFacts, ExactWhereTheEntriesAreFractions) {
    const struct {
        TMatrix3 M;
        // An excerpt, not the whole description: the test looks for it anywhere in the text.
        const char* says;
    } cases[] = {
        {Affine(1, 2, 3, 4, 0, 0), "Its eigenvalues are (5 \u00b1 \u221a33)/2, about 5.37228 and "
                                   "-0.372281."},
        {Affine(1, 1, 1, 0, 0, 0), "(1 \u00b1 \u221a5)/2, about 1.61803 and -0.618034."},
        {Affine(1, 2, 1, 1, 0, 0), "1 \u00b1 \u221a2, about 2.41421 and -0.414214."},
        {Affine(0, 0.5, 6, 0, 0, 0), "\u00b1\u221a3, about 1.73205 and -1.73205."},
        {Affine(1, 2, -2, 1, 0, 0), "a complex pair, 1 \u00b1 2i, of modulus \u221a5"},
        {Affine(2, 0, 0, 1.0 / 3, 0, 0), "Its eigenvalues are 2 and 1/3, about 2 and 0.333333."},
        // Typed as decimals: 0.1 is 1/10, so the matrix is exactly singular.
        {Affine(0.1, 0.2, 0.3, 0.6, 0, 0), "Its determinant is 0: every area"},
        {Affine(4, 0, 0, 4, 1, 0), "It keeps the point (-1/3, 0), about (-0.333333, 0) fixed."},
        {Affine(1, 0, 0, -1, 0, 2.0 / 3), "It is a reflection in the line y = 1/3."},
        {Affine(1, 0, 2.0 / 3, 0, 0, 0), "an oblique projection onto the line y = 0"},
        {Affine(1, 0, 0, 1, 1.0 / 3, -0.25), "It is a translation by (1/3, -0.25)."},
        {Affine(4, 0, 0, 1, 1, 0), "It is a stretch by 4 from the line x = -1/3."},
        {Affine(1, 0, 0, 1.0 / 3, 0, 0), "rows (1, 0, 0), (0, 3, 0) and (0, 0, 1)."},
    };
    for (const auto& c : cases) {
        const std::string text = DescribeFacts(FactsOf(c.M));
        EXPECT_NE(text.find(c.says), std::string::npos) << c.says << "\nnot in: " << text;
    }
}

// Each of these went wrong once: a value lost beside a larger one or beyond the doubles, two maps
// read as one, a product not the correctly rounded one.
TEST(MatrixFacts, RightAtEveryMagnitude) {
    // Two eighth turns make a quarter turn exactly, and an eighth turn and its undoing nothing.
    const TMatrix3 quarter = OfSteps("rotate 45; rotate 45");
    // Compared without tolerance, so the product may be rounded only at its end. An eighth turn
    // rounded to doubles first has entries of 0.7071067811865476, whose square rounds to
    // 0.5000000000000001; two of those add up to more than 1.
    EXPECT_EQ(quarter, Affine(0, 1, -1, 0, 0, 0));
    EXPECT_EQ(KindText(FactsOf(OfSteps("rotate 45; rotate -45"))),
              "the identity: every point stays where it is");
    // The 2 x 2's area factor and the 3 x 3's: said apart (the table above reads the rest).
    const TMatrixFacts flat = FactsOf({{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}});
    EXPECT_EQ(flat.determinant, 1);
    EXPECT_EQ(flat.determinant3, 0);
    // Whether M can be undone follows determinant3, not determinant: the 2 x 2 part is the
    // identity here, but the column of zeros loses w.
    EXPECT_FALSE(flat.invertible);
    // A small eigenvalue beside 1 keeps its digits.
    for (const double small : {1e-35, 1e-40, 1e-300}) {
        // In doubles the trace 1 + 1e-35 is just 1, and the usual formula for the roots would
        // subtract 1 from 1 and give 0 for the small one. The small entry stands first in the
        // matrix yet is expected as eigen2, so the order goes by size, not by place.
        const TMatrixFacts f = FactsOf(Affine(small, 0, 0, 1, 0, 0));
        EXPECT_EQ(f.eigen1, 1);
        EXPECT_EQ(f.eigen2, small);
    }
    const TMatrixFacts sheared = FactsOf(Affine(1, 1e-20, 0, 1e-30, 0, 0));
    // With a 0 below the diagonal the eigenvalues are the diagonal entries themselves; the 1e-20
    // beside them must not disturb the smaller one.
    EXPECT_EQ(sheared.eigen2, 1e-30);
    // Beyond the doubles: a determinant of 1e-400 is neither 0 nor a flattening.
    const std::string tiny = DescribeFacts(FactsOf(Affine(1e-200, 0, 0, 1e-200, 0, 0)));
    // The product 1e-200 * 1e-200 would underflow to 0 in doubles, and a determinant of 0 would
    // bring the sentence on flattening and take away the inverse. The entries of the inverse,
    // 1e200, are still ordinary doubles.
    EXPECT_EQ(tiny.rfind("Its determinant is 1e-400 (below the smallest double): areas are "
                         "multiplied by 1e-400 and orientation is kept. Its inverse has rows "
                         "(1e200, 0, 0), (0, 1e200, 0) and (0, 0, 1).",
                         0),
              0u)
        << tiny;
    // A quarter turn that shrinks past the doubles is still a turn, not a projection.
    const TMatrixFacts shrink = FactsOf(Affine(0, 1e-170, -1e-170, 0, 0, 0));
    // The determinant is 1e-340, which a double can only hold as 0, and the modulus is its root,
    // 1e-170. The kind stays "rotation" even with a scaling; KindText is what adds the factor to
    // the words.
    EXPECT_EQ(shrink.kind, "rotation");
    EXPECT_EQ(shrink.modulus, 1e-170);
    EXPECT_EQ(KindText(shrink), "a scaling by 1e-170 about (0, 0) with a rotation by 90\u00b0");
    // The frames of a tiny scaling keep its digits: halfway is 1e-40 I, not 0.
    const TMatrix3 half = MatrixAtTime(Affine(1e-80, 0, 0, 1e-80, 0, 0), {1, 2});
    // The time {1, 2} is the fraction 1/2, and the frame there is the square root of M: the root
    // of 1e-80 is 1e-40. The entries off the diagonal must be exactly 0, not merely small.
    EXPECT_DOUBLE_EQ(half[0][0], 1e-40);
    EXPECT_DOUBLE_EQ(half[1][1], 1e-40);
    EXPECT_EQ(half[0][1], 0);
    EXPECT_TRUE(FactsOf(half).inverse);
    // An entry that is no finite number (a product of steps past the doubles) gives no facts.
    EXPECT_EQ(DescribeFacts(FactsOf(Affine(INFINITY, 0, 0, 1, 0, 0))),
              "An entry of M is beyond the doubles: its facts cannot be worked out.");
    // A quarter turn that also scales by 1e-80: half way it has turned by 45 degrees and scaled by
    // 1e-40, so the first entry is 1e-40 times the cosine of 45 degrees, the root of 0.5.
    const TMatrix3 turning = MatrixAtTime(Affine(0, 1e-80, -1e-80, 0, 0, 0), {1, 2});
    EXPECT_DOUBLE_EQ(turning[0][0], 1e-40 * std::sqrt(0.5));
}

// The picture's words keep to the built-in glyphs' Latin-1: a root is "sqrt" there.
TEST(MatrixFacts, PictureWordsKeepToLatin1) {
    const TOverlayWords design = OverlayWordsOf(FactsOf(Affine(-2, -1, 1, 2, 5, 6)));
    EXPECT_EQ(design.eigen1, "eigenvalue sqrt3 (1.73205)");
    EXPECT_EQ(design.eigen2, "eigenvalue -sqrt3 (-1.73205)");
    const TOverlayWords golden = OverlayWordsOf(FactsOf(Affine(1, 1, 1, 0, 0, 0)));
    // Trace 1 and determinant -1 give the roots of t * t - t - 1 = 0. The exact form comes first,
    // the decimal in brackets.
    EXPECT_EQ(golden.eigen1, "eigenvalue (1 + sqrt5)/2 (1.61803)");
    // The multiplication sign is the single Latin-1 byte D7, not UTF-8. The space after it
    // matters: a \x escape takes in every hex digit that follows, so a 1 placed directly behind it
    // would become part of the character.
    EXPECT_EQ(OverlayWordsOf(FactsOf(Affine(1e-200, 0, 0, 1e-200, 0, 0))).determinant,
              "det = 1e-400: areas \xD7 1e-400, orientation kept");
    // A plain fraction stands alone, without the decimal in brackets that the roots get.
    EXPECT_EQ(OverlayWordsOf(FactsOf(Affine(1, 0, 0, 1.0 / 3, 0, 0))).eigen2, "eigenvalue 1/3");
}

// The turns add up to 45 + 45 - 90 = 0 degrees, and (1, 0) travels by way of (0, 1) back to (1,
// 0). Both the entries and the name must come out exact, with no trace of the eighth turns'
// irrational entries.
TEST(MatrixFacts, StepsThatMakeATranslationAreOne) {
    const TMatrix3 M = OfSteps("translate 1 0; rotate 45; rotate 45; rotate -90");
    EXPECT_EQ(M, Affine(1, 0, 0, 1, 1, 0));
    EXPECT_EQ(KindText(FactsOf(M)), "a translation by (1, 0)");
}

// MeantRational looks for a simple fraction behind a double. A short decimal or a small quotient
// such as -22/7 has one; a rounded root, cosine or pi has none, which keeps such entries from
// being passed off as exact fractions.
TEST(MatrixFacts, EntriesReadAsTheFractionsTheyWereTypedAs) {
    const struct {
        double v;
        const char* meant; // nullptr: none
    } cases[] = {
        {0.1, "1/10"},
        {-2.5, "-5/2"},
        {1.0 / 3, "1/3"},
        {-22.0 / 7, "-22/7"},
        {0.123456789, "123456789/1000000000"},
        {1e20, "100000000000000000000"},
        {123456789012.0, "123456789012"},
        {big::CosDegrees(30), nullptr},
        {3.141592653589793, nullptr},
        {0.7071067811865476, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<BigRational> meant = MeantRational(c.v);
        // ASSERT, because the lines below dereference the optional: a missing value must end the
        // test here.
        ASSERT_EQ(meant.has_value(), c.meant != nullptr) << c.v;
        if (!meant) continue;
        // A whole number reads without a denominator, so 1e20 gives its 21 digits and no "/1".
        EXPECT_EQ(meant->Text(), c.meant);
        EXPECT_EQ(meant->ToDouble(), c.v) << c.meant; // the double is its correct rounding
    }
    const std::optional<BigRational> tiny = MeantRational(1e-200);
    ASSERT_TRUE(tiny);
    // The fraction is 1 over 10 to the power 200, a denominator far beyond the built-in integer
    // types, so numerator and denominator need big integers.
    EXPECT_EQ(tiny->Text(), "1/1" + std::string(200, '0'));
}

TEST(MatrixFacts, WideNumbersReadAsDoublesDo) {
    // The two functions must print the same text wherever a double can hold the value. 53 bits are
    // the precision of a double, so v goes into the BigFloat unrounded. The list takes in zero, a
    // negative fraction, the smallest subnormal and the largest double.
    for (const double v : {0.0, -2.0 / 3, 123456.7, 1234567.0, 1e-4, 1e-5, 0.5, -6.5, 1e200,
                           1.5e-300, 999999.5, 4.9e-324, 1.7976931348623157e308})
        EXPECT_EQ(big::ReadingText(BigFloat(v, 53)), ReadableText(v)) << v;
    BigFloat tiny(1e-200, 64);
    // The square, 1e-400, lies below the smallest double, so there is no text of ReadableText to
    // compare it with and the expected one is written out.
    tiny = tiny * tiny;
    EXPECT_EQ(big::ReadingText(tiny), "1e-400");
}

} // namespace
