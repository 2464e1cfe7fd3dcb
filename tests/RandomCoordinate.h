#pragma once
// Pixel coordinates at random for the drawing tests: near a small picture, from `lo` to `hi`, or
// anywhere in int32, where clipping and wide products are put to the test.
#include <cstdint>
#include <random>

inline std::int32_t RandomCoordinate(std::mt19937& random, bool anywhere, int lo, int hi) {
    if (anywhere)
        return std::int32_t(
            std::uniform_int_distribution<std::int64_t>(INT32_MIN, INT32_MAX)(random));
    return std::int32_t(std::uniform_int_distribution<int>(lo, hi)(random));
}
