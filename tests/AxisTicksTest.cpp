#include "plot/AxisTicks.h"

#include "tests/FaultAsserts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SearchDecade, StepDriftsUpwardsAsItShrinks) {
    EXPECT_EQ(SearchDecade(-2, 9).step, 1.0000000000000004);
    EXPECT_EQ(SearchDecade(-2, 9).step, 1 + std::ldexp(1.0, -51));
    EXPECT_EQ(SearchDecade(-2, 9).k, 0);
    EXPECT_EQ(SearchDecade(0, 41).step, 10.000000000000004);
    EXPECT_EQ(SearchDecade(0, 41).k, 1);
    EXPECT_EQ(SearchDecade(0, 40).k, 0) << "40 is just under four of the drifted steps";
}

struct AxisCase {
    double lo, hi;
    int k;
    double step;
    int first, last;
};

void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << "axis " << c.lo << " .. " << c.hi;
}

class TickCases : public ::testing::TestWithParam<AxisCase> {};

TEST_P(TickCases, DecadeAndIndices) {
    const AxisCase& c = GetParam();
    const TDecade d = SearchDecade(c.lo, c.hi);
    EXPECT_EQ(d.k, c.k);
    if (c.step != 0) {
        EXPECT_EQ(d.step, c.step);
    }
    const TTickRange t = TickIndices(c.lo, c.hi, d.step);
    EXPECT_EQ(t.first, c.first);
    EXPECT_EQ(t.last, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, TickCases,
    ::testing::Values(
        // The scene's axes: no tick at -2, 8 or 12.
        AxisCase{-2, 9, 0, 1.0000000000000004, -1, 7},
        AxisCase{-1, 13, 0, 1.0000000000000004, -1, 11},
        // (hi - lo) / step just below 4 pushes the search one decade further.
        AxisCase{0, 1000, 2, 100.00000000000003, 1, 8},
        AxisCase{3, 7, -1, 0.10000000000000005, 29, 68}, AxisCase{0, 4e30, 30, 1e30, 1, 3},
        // A first tick just outside the axis, on either side of zero.
        AxisCase{-0.5, 5, 0, 0, -1, 3}, AxisCase{2.5, 9, 0, 0, 2, 7},
        // Far from zero the indices come from the same comparisons, at the same cost.
        AxisCase{1e9, 1e9 + 11, 0, 0, 999999999, 1000000009},
        AxisCase{-1e9 - 11, -1e9, 0, 0, -1000000010, -1000000001}));

TEST(TickIndices, AtLeastOneTick) {
    // Only the first index is drawn when the next one would already pass hi.
    const TTickRange t = TickIndices(0.5, 1.5, 1.0);
    EXPECT_EQ(t.first, 1);
    EXPECT_EQ(t.last, 1);
}

TEST(TickIndices, AnIndexOutsideInt32IsAnInvalidOperation) {
    // The loop forms index last + 2 to decide that it is done; that one must fit in int32.
    const TTickRange edge = TickIndices(2147483640.0, 2147483646.0, 1.0);
    EXPECT_EQ(edge.first, 2147483640);
    EXPECT_EQ(edge.last, 2147483645);
    ExpectFault(TFloatFaultKind::Invalid, [] { TickIndices(2147483640.0, 2147483647.0, 1.0); });
    EXPECT_THROW(TickIndices(1e15, 1e15 + 11, 1.0), EFloatFault);
    EXPECT_THROW(TickIndices(-1e15, 0, 1.0), EFloatFault);
    EXPECT_THROW(TickIndices(-2147483649.0, 0, 1.0), EFloatFault);
    EXPECT_EQ(TickIndices(-2147483647.0, -2147483600.0, 1.0).first, -2147483647);
}

TEST(SearchDecade, EmptyOrReversedAxisFaults) {
    ExpectFault(TFloatFaultKind::Invalid, [] { SearchDecade(5, 5); });
    ExpectFault(TFloatFaultKind::ZeroDivide, [] { SearchDecade(5, 4); });
    ExpectFault(TFloatFaultKind::Invalid, [] { SearchDecade(0, std::nan("")); });
}

} // namespace
