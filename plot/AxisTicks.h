#pragma once
// Which ticks an axis gets: the decade search for the step, then the first and last tick index.
// The indices are found by binary search over the very comparisons the tick loops make, so the
// result is exact and costs the same for an axis at 1e9 as for one at 0.
#include <cstdint>

struct TDecade {
    double step;
    std::int32_t k; // the exponent shown in the note
};

struct TTickRange {
    std::int32_t first;
    std::int32_t last;
};

// The largest step of 1e30, 1e29, ... (each formed as step * 0.1 in extended precision and
// stored as a double) for which the axis spans at least four steps. Faults when hi <= lo.
TDecade SearchDecade(double lo, double hi);

// Below zero the first index is the largest i <= -1 with (i - 1) * step < lo; from zero up it is
// the smallest i >= 1 with (i + 1) * step > lo. Ticks go on while (i + 1) * step <= hi for the
// next index i, and there is always at least one. An index that would leave int32 is an invalid
// operation.
TTickRange TickIndices(double lo, double hi, double step);
