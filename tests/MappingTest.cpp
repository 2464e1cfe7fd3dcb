/*
 * Checks how a world window is turned into pixel positions on a 500 by 500 picture. Each test sets
 * the window first, because the scales and shifts that ScreenX and ScreenY use come from it. The
 * expected pixels cover rounding, mirrored axes, faults and the ends of the int range.
 */
#include "tests/FaultAsserts.h"
#include "tests/StandaloneDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class MappingTest : public ::testing::Test {
protected:
    StandaloneDrawing drawing;
    // Bound to a member of drawing, so drawing must stay declared above it: members are
    // initialised in order of declaration.
    TDraw2D& draw = drawing.d;
};

TEST_F(MappingTest, SceneWindowGivesTheWorkedValues) {
    // The window is 11 wide and 14 high: 500/11 and 500/14 are the scales, 2 * 500/11 and 13 *
    // 500/14 the shifts. World y grows upwards, so y = 4 gives 464.29 - 142.86 = 321.43, pixel
    // 321.
    draw.SetWorldWindow(-2, 9, -1, 13);
    EXPECT_EQ(draw.ScaleX, 45.45454545454545);
    EXPECT_EQ(draw.ScaleY, 35.714285714285715);
    EXPECT_EQ(draw.ShiftX, 90.9090909090909);
    EXPECT_EQ(draw.ShiftY, 464.2857142857143);
    struct {
        double world;
        int x, y;
    } cases[] = {{0, 91, 464},  {4, 273, 321}, {-2, 0, 536},
                 {9, 500, 143}, {13, 682, 0},  {-1, 45, 500}};
    for (const auto& c : cases) {
        EXPECT_EQ(draw.ScreenX(c.world), c.x) << c.world;
        EXPECT_EQ(draw.ScreenY(c.world), c.y) << c.world;
    }
}

TEST_F(MappingTest, HalfwayGoesToEven) {
    draw.SetWorldWindow(0, 500, 0, 500); // one world unit per pixel
    EXPECT_EQ(draw.ScreenX(250.5), 250);
    EXPECT_EQ(draw.ScreenX(251.5), 252);
    EXPECT_EQ(draw.ScreenX(-0.5), 0);
    EXPECT_EQ(draw.ScreenY(0.5), 500);
    EXPECT_EQ(draw.ScreenY(1.5), 498);
}

TEST_F(MappingTest, SwappedBoundsMirrorThePicture) {
    draw.SetWorldWindow(9, -2, -1, 13);
    EXPECT_LT(draw.ScaleX, 0);
    EXPECT_EQ(draw.ScreenX(9), 0);
    EXPECT_EQ(draw.ScreenX(-2), 500);
}

TEST_F(MappingTest, FaultsCarryTheirExactMessages) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ExpectFault(TFloatFaultKind::ZeroDivide, [&] { draw.SetWorldWindow(3, 3, 0, 1); });
    ExpectFault(TFloatFaultKind::ZeroDivide, [&] { draw.SetWorldWindow(0, 1, 7, 7); });
    ExpectFault(TFloatFaultKind::Invalid, [&] { draw.SetWorldWindow(-inf, inf, 0, 1); });
    // The width is subnormal but not 0, so 500/1e-320 overflows instead of dividing by zero.
    ExpectFault(TFloatFaultKind::Overflow, [&] { draw.SetWorldWindow(0, 1e-320, 0, 1); });

    draw.SetWorldWindow(-2, 9, -1, 13);
    ExpectFault(TFloatFaultKind::Invalid, [&] { draw.ScreenX(nan); });
    ExpectFault(TFloatFaultKind::Invalid, [&] { draw.ScreenY(1e9); });
    ExpectFault(TFloatFaultKind::Invalid, [&] { draw.ScreenX(inf); });
}

TEST_F(MappingTest, Int32RangeEndsExactly) {
    draw.SetWorldWindow(0, 500, 0, 500);
    EXPECT_EQ(draw.ScreenX(2147483647.0), 2147483647);
    EXPECT_EQ(draw.ScreenX(-2147483648.0), -2147483647 - 1);
    // The sum is exactly 2147483648, the first whole number past the int range.
    EXPECT_THROW(draw.ScreenX(2147483647.5 + 0.5), EFloatFault);
    EXPECT_THROW(draw.ScreenX(3e9), EFloatFault);
}

} // namespace
