#include "AxisTicks.h"

#include "Extended.h"

#include <limits>

namespace {

constexpr std::int64_t kIndexMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIndexMax = std::numeric_limits<std::int32_t>::max();
// The extended number nearest to 0.1.
constexpr Extended kTenth = 0.1L;

// Smallest n in [from, to] where pred, monotone from false to true, holds.
template <class Pred> std::int64_t FirstTrue(std::int64_t from, std::int64_t to, Pred pred) {
    if (from > to || !pred(to)) RaiseFloatFault(TFloatFaultKind::Invalid);
    while (from < to) {
        const std::int64_t mid = from + (to - from) / 2;
        if (pred(mid))
            to = mid;
        else
            from = mid + 1;
    }
    return from;
}

// Largest n in [from, to] where pred, monotone from true to false, holds.
template <class Pred> std::int64_t LastTrue(std::int64_t from, std::int64_t to, Pred pred) {
    if (from > to || !pred(from)) RaiseFloatFault(TFloatFaultKind::Invalid);
    while (from < to) {
        const std::int64_t mid = to - (to - from) / 2;
        if (pred(mid))
            from = mid;
        else
            to = mid - 1;
    }
    return from;
}

Extended Times(std::int64_t index, double step) {
    return ext::Mul(Extended(index), step);
}

} // namespace

TDecade SearchDecade(double lo, double hi) {
    TDecade d{1e30, 30};
    const Extended span = ext::Sub(hi, lo);
    while (ext::Less(ext::Div(span, d.step), 4.0L)) {
        d.step = ext::Store(ext::Mul(d.step, kTenth));
        --d.k;
    }
    return d;
}

TTickRange TickIndices(double lo, double hi, double step) {
    std::int64_t first;
    if (ext::Less(lo, 0)) {
        first = LastTrue(kIndexMin + 1, -1,
                         [&](std::int64_t i) { return ext::Less(Times(i - 1, step), lo); });
    } else {
        first = FirstTrue(1, kIndexMax - 1,
                          [&](std::int64_t i) { return ext::Greater(Times(i + 1, step), lo); });
    }
    // After drawing index d the loop moves on to d + 1 and stops once (d + 2) * step > hi.
    const std::int64_t last = FirstTrue(
        first, kIndexMax - 2, [&](std::int64_t d) { return ext::Greater(Times(d + 2, step), hi); });
    return {std::int32_t(first), std::int32_t(last)};
}
