#include "AxisTicks.h"

#include "Extended.h"
#include "MonotoneSearch.h"

#include <limits>

namespace {

constexpr std::int64_t kIndexMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIndexMax = std::numeric_limits<std::int32_t>::max();

// Smallest n in [from, to] where pred, monotone from false to true, holds; none is invalid.
template <class Pred> std::int64_t SmallestWhere(std::int64_t from, std::int64_t to, Pred pred) {
    const std::int64_t n = FirstTrue(from, to, pred);
    if (n > to) RaiseFloatFault(TFloatFaultKind::Invalid);
    return n;
}

// Largest n in [from, to] where pred, monotone from true to false, holds; none is invalid.
template <class Pred> std::int64_t LargestWhere(std::int64_t from, std::int64_t to, Pred pred) {
    const std::int64_t n = FirstTrue(from, to, [&](std::int64_t i) { return !pred(i); }) - 1;
    if (n < from) RaiseFloatFault(TFloatFaultKind::Invalid);
    return n;
}

Extended Times(std::int64_t index, double step) {
    return ext::Mul(Extended(index), step);
}

} // namespace

TDecade SearchDecade(double lo, double hi) {
    TDecade d{1e30, 30};
    const Extended span = ext::Sub(hi, lo);
    while (ext::Less(ext::Div(span, d.step), 4.0)) {
        d.step = ext::Store(ext::Mul(d.step, ext::Tenth()));
        --d.k;
    }
    return d;
}

TTickRange TickIndices(double lo, double hi, double step) {
    std::int64_t first;
    if (ext::Less(lo, 0)) {
        first = LargestWhere(kIndexMin + 1, -1,
                             [&](std::int64_t i) { return ext::Less(Times(i - 1, step), lo); });
    } else {
        first = SmallestWhere(1, kIndexMax - 1,
                              [&](std::int64_t i) { return ext::Greater(Times(i + 1, step), lo); });
    }
    // After drawing index d the loop moves on to d + 1 and stops once (d + 2) * step > hi.
    const std::int64_t last = SmallestWhere(
        first, kIndexMax - 2, [&](std::int64_t d) { return ext::Greater(Times(d + 2, step), hi); });
    return {std::int32_t(first), std::int32_t(last)};
}
