#pragma once
// Binary search over a predicate that turns from false to true once as its argument grows.
#include <cstdint>

// The first n in [lo, hi] where pred(n) holds, or hi + 1 when it never does.
template <class Pred> std::int64_t FirstTrue(std::int64_t lo, std::int64_t hi, Pred pred) {
    std::int64_t end = hi + 1;
    while (lo < end) {
        const std::int64_t mid = lo + (end - lo) / 2;
        if (pred(mid))
            end = mid;
        else
            lo = mid + 1;
    }
    return lo;
}
