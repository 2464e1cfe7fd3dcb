#pragma once
// The fast extended type: long double on the x87, whose significand has 64 bits. The primitives
// round as IEEE 754 says and never fault; CheckedExtended.h adds the faults.
#include <cmath>
#include <cstdint>

namespace extraw {

inline bool IsNan(long double v) {
    return std::isnan(v);
}
inline bool IsInf(long double v) {
    return std::isinf(v);
}
inline bool IsZero(long double v) {
    return v == 0;
}
inline bool SignBit(long double v) {
    return std::signbit(v);
}
inline long double Mul(long double a, long double b) {
    return a * b;
}
inline long double Add(long double a, long double b) {
    return a + b;
}
inline long double Div(long double a, long double b) {
    return a / b;
}
inline long double Neg(long double v) {
    return -v;
}
inline bool Less(long double a, long double b) {
    return a < b;
}
inline double ToDouble(long double v) {
    return double(v);
}
// Nearest integer, ties to even; only called for |v| < 2^32.
inline std::int64_t RoundToInt64(long double v) {
    return std::llrint(v);
}

} // namespace extraw

namespace extraw {
// The extended number nearest to 0.1.
template <class E> E Tenth();
template <> inline long double Tenth<long double>() {
    return 0.1L;
}
} // namespace extraw
