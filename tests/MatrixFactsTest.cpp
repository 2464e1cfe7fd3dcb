// M's facts: a table of matrices and what the description reads out for them.
#include "plot/MatrixFacts.h"
#include "app/text/MatrixFactsText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TMatrix3 Affine(double a, double b, double c, double d, double e, double f) {
    return {{{a, b, 0}, {c, d, 0}, {e, f, 1}}};
}

TEST(MatrixFacts, ReadOutForEachKindOfMatrix) {
    struct Case {
        const char* name;
        TMatrix3 M;
        const char* text;
    } cases[] = {
        {"the design's",
         {{{-2, -1, 0}, {1, 2, 0}, {5, 6, 1}}},
         "Its determinant is -3: areas are multiplied by 3 and orientation is reversed. Its "
         "inverse has rows (-0.666667, -0.333333, 0), (0.333333, 0.666667, 0) and (1.33333, "
         "-2.33333, 1). Its eigenvalues are 1.73205 and -1.73205. It keeps the point (-0.5, -6.5) "
         "fixed."},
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
         "has rows (0, -1, 0), (1, 0, 0) and (0, 2, 1). Its eigenvalues are a complex pair of "
         "modulus 1 at \u00b190\u00b0, so M turns every direction. It keeps the point (1, 1) "
         "fixed. It is a rotation by 90\u00b0 about (1, 1)."},
        {"reflection in y = x", Affine(0, 1, 1, 0, 0, 0),
         "Its determinant is -1: areas are multiplied by 1 and orientation is reversed. Its "
         "inverse has rows (0, 1, 0), (1, 0, 0) and (0, 0, 1). Its eigenvalues are 1 and -1. It "
         "is a reflection in the line through (0, 0) at 45\u00b0."},
        {"reflection in x = 2", Affine(-1, 0, 0, 1, 4, 0),
         "Its determinant is -1: areas are multiplied by 1 and orientation is reversed. Its "
         "inverse has rows (-1, 0, 0), (0, 1, 0) and (4, 0, 1). Its eigenvalues are 1 and -1. It "
         "is a reflection in the line through (2, 0) at 90\u00b0."},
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
         "It has no inverse. Its eigenvalues are 1 and 0. It is a projection onto the line "
         "through the origin at 0\u00b0."},
        {"a turn with no name, typed as decimals", Affine(0.8, 0.6, -0.6, 0.8, 0, 0),
         "Its determinant is 1: areas are multiplied by 1 and orientation is kept. Its inverse "
         "has rows (0.8, -0.6, 0), (0.6, 0.8, 0) and (0, 0, 1). Its eigenvalues are a complex "
         "pair of modulus 1 at \u00b136.8699\u00b0, so M turns every direction. It keeps the "
         "point (0, 0) fixed. It is a rotation by 36.8699\u00b0 about (0, 0)."},
        {"a glide reflection (no name)", Affine(1, 0, 0, -1, 3, 0),
         "Its determinant is -1: areas are multiplied by 1 and orientation is reversed. Its "
         "inverse has rows (1, 0, 0), (0, -1, 0) and (-3, 0, 1). Its eigenvalues are 1 and -1."},
        {"everything to one point",
         {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}},
         "Its determinant is 0: every area becomes 0, the plane flattened onto a line or a point. "
         "It has no inverse. Its eigenvalue is 0, twice. It keeps the point (1, 1) fixed."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeFacts(FactsOf(c.M)), c.text) << c.name;
}

TEST(MatrixFacts, EigenDirectionsAndExtremeEntries) {
    const TMatrixFacts shear = FactsOf(Affine(1, 0, 2, 1, 0, 0));
    ASSERT_TRUE(shear.direction1);
    EXPECT_EQ(*shear.direction1, 0); // the x axis stays: (1, 0) A = (1, 0)
    EXPECT_FALSE(shear.direction2);
    const TMatrixFacts stretch = FactsOf(Affine(3, 0, 0, 2, 0, 0));
    EXPECT_EQ(stretch.eigen1, 3);
    EXPECT_EQ(*stretch.direction1, 0);
    EXPECT_EQ(*stretch.direction2, 90);
    EXPECT_FALSE(FactsOf(Affine(0, 1, -1, 0, 0, 0)).direction1); // a turn keeps no direction
    // A determinant beyond the doubles is said to be so; no fact reads "inf" or "nan".
    const std::string huge = DescribeFacts(FactsOf(Affine(1e300, 1e300, -1e300, 1e300, 1e308, 0)));
    EXPECT_EQ(huge.rfind("Its determinant is more than 1.79769e308: ", 0), 0u) << huge;
    EXPECT_EQ(huge.find("inf"), std::string::npos) << huge;
    EXPECT_EQ(huge.find("not a number"), std::string::npos) << huge;
    EXPECT_EQ(huge.find("It is a rotation"), std::string::npos) << huge; // it scales by 1.4e300
}

} // namespace
