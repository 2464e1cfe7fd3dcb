/*
 * Checks the row-vector product behind the transform: each output coordinate is the input row
 * times one matrix column, compared exactly with worked results. The tests also pass outputs that
 * alias inputs, and values whose arithmetic must raise a floating-point fault.
 */
#include "app/scene/Scene.h"
#include "plot/Graph2d_2005.h"
#include "tests/FaultAsserts.h"
#include "tests/StandaloneDrawing.h"

#include <gtest/gtest.h>

namespace {

TMatrix3 Identity() {
    TMatrix3 m;
    // Only the diagonal is written here; the tests need the other six cells to start at zero.
    m[0][0] = m[1][1] = m[2][2] = 1;
    return m;
}

struct TransformCase {
    TVector3 in;
    TMatrix3 m;
    TVector3 out;
};

TEST(PointTimesMatrix, RowVectorTimesMatrix) {
    StandaloneDrawing drawing;
    TDraw2D& draw = drawing.d;
    const TransformCase cases[] = {
        {{0, 0, 1}, DemoMatrix(), {5, 6, 1}},
        {{4, 1, 1}, DemoMatrix(), {-2, 4, 1}},
        {{1, 4, 1}, DemoMatrix(), {7, 13, 1}},
        {{0.1, -3.5, 7}, Identity(), {0.1, -3.5, 7}},
        {{1, 2, 0}, DemoMatrix(), {-2 + 2, -1 + 4, 0}}, // w = 0: the translation row is ignored
    };
    for (const TransformCase& c : cases) {
        TVector3 r;
        draw.PointTimesMatrix(c.in, c.m, r);
        EXPECT_EQ(r, c.out) << c.in.x << "," << c.in.y << "," << c.in.w;
        TVector3 same = c.in;
        // Every input must be read before any output is written: for (4, 1, 1), y computed from
        // the new x of -2 would be 10, not 4.
        draw.PointTimesMatrix(same, c.m, same);
        EXPECT_EQ(same, c.out) << "output aliasing the input";
    }
}

TEST(TransformTriangle, AllThreeVerticesEvenWhenOutputsAliasInputs) {
    StandaloneDrawing drawing;
    TDraw2D& draw = drawing.d;
    TVector3 a{0, 0, 1}, b{4, 1, 1}, c{1, 4, 1};
    // The outputs are rotated, so storing A's image in b before reading B would give c (1, 13, 1).
    draw.TransformTriangle(a, b, c, DemoMatrix(), b, c, a);
    EXPECT_EQ(b, (TVector3{5, 6, 1}));
    EXPECT_EQ(c, (TVector3{-2, 4, 1}));
    EXPECT_EQ(a, (TVector3{7, 13, 1}));
}

TEST(PointTimesMatrix, InfinityTimesZeroIsInvalidAndTooLargeOverflows) {
    StandaloneDrawing drawing;
    TDraw2D& draw = drawing.d;
    TVector3 r;
    ExpectFault(TFloatFaultKind::Invalid, [&] {
        draw.PointTimesMatrix({1e308 * 10, 0, 1}, Identity(), r);
    });
    TMatrix3 huge = Identity();
    huge[0][0] = 1e308;
    // 1e308 * 1e308 exceeds the largest double, about 1.8e308.
    ExpectFault(TFloatFaultKind::Overflow, [&] { draw.PointTimesMatrix({1e308, 0, 1}, huge, r); });
}

} // namespace
