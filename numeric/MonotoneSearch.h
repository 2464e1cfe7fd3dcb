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

// As FirstTrue, but searching outward from guess, whose accuracy decides only the cost: a few
// evaluations near a good guess, about twice FirstTrue's far from it.
template <class Pred>
std::int64_t FirstTrueNear(std::int64_t lo, std::int64_t hi, std::int64_t guess, Pred pred) {
    if (lo > hi) return lo;
    guess = guess < lo ? lo : guess > hi ? hi : guess;
    std::int64_t step = 1;
    if (pred(guess)) {
        std::int64_t top = guess; // pred(top) holds: the answer is in [lo, top]
        for (;;) {
            if (top - lo < step) return FirstTrue(lo, top - 1, pred);
            const std::int64_t probe = top - step;
            if (!pred(probe)) return FirstTrue(probe + 1, top - 1, pred);
            top = probe;
            step *= 2;
        }
    }
    std::int64_t bottom = guess; // pred(bottom) fails: the answer is in [bottom + 1, hi + 1]
    for (;;) {
        if (hi - bottom < step) return FirstTrue(bottom + 1, hi, pred);
        const std::int64_t probe = bottom + step;
        if (pred(probe)) return FirstTrue(bottom + 1, probe - 1, pred);
        bottom = probe;
        step *= 2;
    }
}
