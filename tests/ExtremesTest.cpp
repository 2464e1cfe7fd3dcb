// Extreme arguments: each case draws what it must or raises the right fault, and returns.
#include "tests/FaultAsserts.h"
#include "tests/StandaloneDrawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// One row of the table. The fault and the drawing are judged separately: an action may paint part
// of its work and then raise, so a fault can go with drawsSomething true.
struct ExtremeCase {
    const char* name;
    std::function<void(TDraw2D&)> action;
    std::optional<TFloatFaultKind> fault; // none: it must draw
    bool drawsSomething;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const ExtremeCase& c, std::ostream* os) {
    *os << c.name;
}

class Extremes : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(Extremes, DrawOrFaultPromptly) {
    const ExtremeCase& c = GetParam();
    StandaloneDrawing drawing;
    TDraw2D& d = drawing.d;
    d.SetWorldWindow(-2, 9, -1, 13);
    // Copied after the window is set and before the action, so the comparison below sees only what
    // the action painted.
    const std::vector<std::uint8_t> white = drawing.Pixels();
    if (c.fault)
        ExpectFault(*c.fault, [&] { c.action(d); });
    else
        EXPECT_NO_THROW(c.action(d));
    // Checked after a fault too: what was painted before the throw must still be there, or, for a
    // false row, nothing may have been painted.
    EXPECT_EQ(drawing.Pixels() != white, c.drawsSomething);
}

void Window(TDraw2D& d, double x0, double x1) {
    d.SetWorldWindow(x0, x1, -1, 13);
}

using K = TFloatFaultKind;
INSTANTIATE_TEST_SUITE_P(
    Table, Extremes,
    ::testing::Values(ExtremeCase{"AxisAt1e9",
                                  [](TDraw2D& d) {
                                      Window(d, 1e9 - 2, 1e9 + 13);
                                      d.AxisX(1e9, 1e9 + 11, 0, 255, 0, 0);
                                  },
                                  {},
                                  true},
                      ExtremeCase{"AxisAt1e15",
                                  [](TDraw2D& d) {
                                      Window(d, 1e15 - 2, 1e15 + 13);
                                      // 1e15 is far above INT32_MAX, 2147483647, while 1e9 + 11 in
                                      // the row above is below it.
                                      d.AxisX(1e15, 1e15 + 11, 0, 255, 0, 0);
                                  },
                                  K::Invalid, true},
                      ExtremeCase{"AxisAtTheInt32IndexEdge",
                                  [](TDraw2D& d) {
                                      Window(d, 2147483630.0, 2147483650.0);
                                      d.AxisX(2147483640.0, 2147483646.0, 0, 255, 0, 0);
                                  },
                                  {},
                                  true},
                      ExtremeCase{"AxisPastTheInt32IndexEdge",
                                  [](TDraw2D& d) {
                                      Window(d, 2147483630.0, 2147483650.0);
                                      // Differs from the row before only in its end: 2147483648 is
                                      // INT32_MAX + 1, where 2147483646 was still below the limit.
                                      // Part of the axis is painted before the fault.
                                      d.AxisX(2147483640.0, 2147483648.0, 0, 255, 0, 0);
                                  },
                                  K::Invalid, true},
                      ExtremeCase{"AxisEmpty", [](TDraw2D& d) { d.AxisY(4, 4, 0, 255, 0, 0); },
                                  K::Invalid, false},
                      ExtremeCase{"AxisReversed", [](TDraw2D& d) { d.AxisX(9, -2, 0, 255, 0, 0); },
                                  K::ZeroDivide, true},
                      ExtremeCase{"WindowTenToMinus320Wide",
                                  [](TDraw2D& d) { Window(d, 0, 1e-320); }, K::Overflow, false},
                      ExtremeCase{"WindowTenToMinus300WideWithItsAxis",
                                  [](TDraw2D& d) {
                                      // 1 / 1e-300 is 1e300, still a finite double; for the 1e-320
                                      // of the row above the reciprocal would pass the largest
                                      // double, about 1.8e308, which fits its Overflow.
                                      Window(d, 0, 1e-300);
                                      d.AxisX(1e-301, 9e-301, 0, 255, 0, 0);
                                  },
                                  {},
                                  true},
                      ExtremeCase{"Window1e308Wide",
                                  [](TDraw2D& d) {
                                      // The width, 2e308, is itself beyond the largest double, so
                                      // a plain subtraction of the two ends would give infinity;
                                      // the row still expects no fault.
                                      Window(d, -1e308, 1e308);
                                      d.Segment({-1e308, 0, 1}, {1e308, 0, 1}, 0, 0, 255);
                                  },
                                  {},
                                  true},
                      ExtremeCase{"AxisAcross1e308", // the first index is far beyond int32
                                  [](TDraw2D& d) {
                                      Window(d, -1e308, 1e308);
                                      d.AxisX(-1e308, 1e308, 0, 255, 0, 0);
                                  },
                                  K::Invalid, true},
                      ExtremeCase{"LinesBetweenTheInt32Limits",
                                  [](TDraw2D& d) {
                                      TCanvas& c = *d.Image1->Canvas();
                                      c.Pen->Color = clBlack;
                                      for (int pen : {1, 2}) {
                                          c.Pen->Width = pen;
                                          // The ends differ by 4294967295 on each axis, more than
                                          // int32 holds. This diagonal has x equal to y and
                                          // crosses the picture from pixel 0,0.
                                          c.MoveTo(INT32_MIN, INT32_MIN);
                                          c.LineTo(INT32_MAX, INT32_MAX);
                                          // Here x + y is INT32_MAX + INT32_MIN = -1 all along, so
                                          // the line passes just outside the top-left corner, and
                                          // the first diagonal is what makes the row draw.
                                          c.MoveTo(INT32_MAX, INT32_MIN);
                                          c.LineTo(INT32_MIN, INT32_MAX);
                                      }
                                  },
                                  {},
                                  true},
                      ExtremeCase{"TextAndRectanglesOffThePicture",
                                  [](TDraw2D& d) {
                                      TCanvas& c = *d.Image1->Canvas();
                                      c.Brush->Color = clBlack;
                                      c.TextOut(INT32_MIN, 5, "-12");
                                      c.TextOut(500, 5, "-12");
                                      c.TextOut(5, -13, "-12");
                                      // No room is left to the right of INT32_MAX: adding even one
                                      // character's width in int32 would overflow.
                                      c.TextOut(INT32_MAX, INT32_MAX, std::string(10000, '8'));
                                      // Nothing may be painted, so the right edge 0 has to be
                                      // exclusive: column 0 stays untouched.
                                      c.Rectangle(INT32_MIN, INT32_MIN, 0, 500);
                                      c.Rectangle(500, 0, INT32_MAX, INT32_MAX);
                                  },
                                  {},
                                  false}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
