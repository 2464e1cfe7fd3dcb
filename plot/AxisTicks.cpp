#include "plot/AxisTicks.h"

#include "numeric/Extended.h"
#include "numeric/MonotoneSearch.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr std::int64_t kIndexMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIndexMax = std::numeric_limits<std::int32_t>::max();

// A starting point for the searches: q rounded down, kept inside int64. Only the searches'
// cost depends on it; they decide with the exact comparisons.
std::int64_t Guess(double q) {
    if (!(q > -9.0e18 && q < 9.0e18)) return q > 0 ? kIndexMax : kIndexMin;
    return std::int64_t(std::floor(q));
}

// Smallest n in [from, to] where pred, monotone from false to true, holds; none is invalid.
template <class Pred>
std::int64_t SmallestWhere(std::int64_t from, std::int64_t to, std::int64_t guess, Pred pred) {
    const std::int64_t n = FirstTrueNear(from, to, guess, pred);
    if (n > to) RaiseFloatFault(TFloatFaultKind::Invalid);
    return n;
}

// Largest n in [from, to] where pred, monotone from true to false, holds; none is invalid.
template <class Pred>
std::int64_t LargestWhere(std::int64_t from, std::int64_t to, std::int64_t guess, Pred pred) {
    const std::int64_t n =
        FirstTrueNear(from, to, guess, [&](std::int64_t i) { return !pred(i); }) - 1;
    if (n < from) RaiseFloatFault(TFloatFaultKind::Invalid);
    return n;
}

Extended Times(std::int64_t index, double step) {
    return ext::Mul(Extended(index), step);
}

} // namespace

TDecade SearchDecade(double lo, double hi) {
    // The steps the decade loop runs through never change: 1e30, then each the last times the
    // decade factor, stored, until one is zero. The quotient span / step only grows along them,
    // so the loop's answer, its first step with a quotient of at least 4, is found by a search
    // that makes the loop's very comparisons.
    static const std::vector<double> steps = [] {
        std::vector<double> s{1e30};
        while (s.back() != 0)
            s.push_back(ext::Store(ext::Mul(s.back(), ext::Tenth())));
        return s;
    }();
    const Extended span = ext::Sub(hi, lo);
    const std::int64_t zero = std::int64_t(steps.size()) - 1;
    auto spansFour = [&](std::int64_t n) {
        return n == zero || !ext::Less(ext::Div(span, steps[std::size_t(n)]), 4.0);
    };
    // Usually the answer is 30 - floor(log10(span / 4)) or next to it.
    const double decades = 30 - std::floor(std::log10((hi - lo) / 4));
    const std::int64_t guess = decades > 0 && decades < double(zero) ? std::int64_t(decades) : 0;
    const std::int64_t n = FirstTrueNear(0, zero, guess, spansFour);
    if (n == zero) {
        // No step spans four: the loop goes on to divide by the zero step, and faults there.
        ext::Less(ext::Div(span, 0.0), 4.0);
        RaiseFloatFault(TFloatFaultKind::Invalid);
    }
    return {steps[std::size_t(n)], std::int32_t(30 - n)};
}

TTickRange TickIndices(double lo, double hi, double step) {
    std::int64_t first;
    if (ext::Less(lo, 0)) {
        first = LargestWhere(kIndexMin + 1, -1, Guess(lo / step) + 1,
                             [&](std::int64_t i) { return ext::Less(Times(i - 1, step), lo); });
    } else {
        first = SmallestWhere(1, kIndexMax - 1, Guess(lo / step),
                              [&](std::int64_t i) { return ext::Greater(Times(i + 1, step), lo); });
    }
    // After drawing index d the loop moves on to d + 1 and stops once (d + 2) * step > hi.
    const std::int64_t last =
        SmallestWhere(first, kIndexMax - 2, Guess(hi / step) - 1,
                      [&](std::int64_t d) { return ext::Greater(Times(d + 2, step), hi); });
    return {std::int32_t(first), std::int32_t(last)};
}
