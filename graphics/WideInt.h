#pragma once
// The few 128-bit integer steps exact line stepping needs: a product of two int64 values, a
// difference, and a rounded-up quotient by a positive int64 that fits int64 again. Where the
// compiler has __int128 (64-bit targets) it does them; 32-bit targets use the portable form
// below, which the tests prove against __int128.
#include <cstdint>

namespace wide_portable {

// Two's complement: value = hi * 2^64 + lo.
struct TWide {
    std::uint64_t lo;
    std::int64_t hi;
};

inline TWide FromInt64(std::int64_t v) {
    return {std::uint64_t(v), v < 0 ? -1 : 0};
}

inline TWide Negate(TWide v) {
    const std::uint64_t lo = ~v.lo + 1;
    return {lo, std::int64_t(~std::uint64_t(v.hi) + (lo == 0 ? 1 : 0))};
}

inline TWide Minus(TWide a, TWide b) {
    const std::uint64_t lo = a.lo - b.lo;
    const std::uint64_t borrow = a.lo < b.lo ? 1 : 0;
    return {lo, std::int64_t(std::uint64_t(a.hi) - std::uint64_t(b.hi) - borrow)};
}

inline bool IsNegative(TWide v) {
    return v.hi < 0;
}

// a * b for |a|, |b| below 2^63.
inline TWide Product(std::int64_t a, std::int64_t b) {
    const bool negative = (a < 0) != (b < 0);
    const std::uint64_t ua = a < 0 ? ~std::uint64_t(a) + 1 : std::uint64_t(a);
    const std::uint64_t ub = b < 0 ? ~std::uint64_t(b) + 1 : std::uint64_t(b);
    const std::uint64_t a0 = ua & 0xffffffffu, a1 = ua >> 32;
    const std::uint64_t b0 = ub & 0xffffffffu, b1 = ub >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    const TWide magnitude{(middle << 32) | (p00 & 0xffffffffu),
                          std::int64_t(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32))};
    return negative ? Negate(magnitude) : magnitude;
}

// |v| < 2^62: fits the fast 64-bit path.
inline bool FitsNarrow(TWide v) {
    constexpr std::uint64_t kNarrow = std::uint64_t(1) << 62;
    return (v.hi == 0 && v.lo < kNarrow) || (v.hi == -1 && v.lo > ~kNarrow + 1);
}

inline std::int64_t Low(TWide v) {
    return std::int64_t(v.lo);
}

// ceil(num / den) for 0 < den < 2^63, where the quotient fits int64.
inline std::int64_t CeilDiv(TWide num, std::int64_t den) {
    const bool negative = IsNegative(num);
    const TWide magnitude = negative ? Negate(num) : num;
    const std::uint64_t d = std::uint64_t(den);
    std::uint64_t quotient = 0, remainder = 0;
    for (int bit = 127; bit >= 0; --bit) {
        const std::uint64_t next =
            bit >= 64 ? (std::uint64_t(magnitude.hi) >> (bit - 64)) & 1 : (magnitude.lo >> bit) & 1;
        remainder = (remainder << 1) | next; // remainder < d < 2^63: no overflow
        quotient <<= 1;
        if (remainder >= d) {
            remainder -= d;
            quotient |= 1;
        }
    }
    // Truncation is the ceiling for a negative quotient.
    return negative ? -std::int64_t(quotient) : std::int64_t(quotient) + (remainder > 0 ? 1 : 0);
}

} // namespace wide_portable

namespace wide {

#if defined(__SIZEOF_INT128__)
using TWide = __int128;
inline TWide FromInt64(std::int64_t v) {
    return v;
}
inline TWide Minus(TWide a, TWide b) {
    return a - b;
}
inline TWide Product(std::int64_t a, std::int64_t b) {
    return TWide(a) * b;
}
inline bool FitsNarrow(TWide v) {
    constexpr TWide kNarrow = TWide(1) << 62;
    return v > -kNarrow && v < kNarrow;
}
inline std::int64_t Low(TWide v) {
    return std::int64_t(v);
}
inline std::int64_t CeilDiv(TWide num, std::int64_t den) {
    TWide q = num / den;
    if (num % den > 0) ++q;
    return std::int64_t(q);
}
#else
using namespace wide_portable;
#endif

} // namespace wide
