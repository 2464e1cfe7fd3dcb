#pragma once
// Extended-precision arithmetic that raises the floating-point faults the way an FPU with the
// zero-divide, invalid and overflow exceptions unmasked would. Faults are checked at each
// operation; hardware traps are never used. A quiet NaN passes through arithmetic and faults
// only where it is compared or converted.
#include "FloatFault.h"

#include <cmath>
#include <cstdint>
#include <limits>

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the x87 80-bit format with a 64-bit significand");

namespace ext {

inline Extended Mul(Extended a, Extended b) {
    if ((std::isinf(a) && b == 0) || (a == 0 && std::isinf(b)))
        RaiseFloatFault(TFloatFaultKind::Invalid);
    const Extended r = a * b;
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        RaiseFloatFault(TFloatFaultKind::Overflow);
    return r;
}

inline Extended Add(Extended a, Extended b) {
    if (std::isinf(a) && std::isinf(b) && std::signbit(a) != std::signbit(b))
        RaiseFloatFault(TFloatFaultKind::Invalid);
    const Extended r = a + b;
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        RaiseFloatFault(TFloatFaultKind::Overflow);
    return r;
}

inline Extended Sub(Extended a, Extended b) {
    return Add(a, -b);
}

inline Extended Div(Extended a, Extended b) {
    if (std::isnan(a) || std::isnan(b)) return a / b;
    if (b == 0) RaiseFloatFault(a == 0 ? TFloatFaultKind::Invalid : TFloatFaultKind::ZeroDivide);
    if (std::isinf(a) && std::isinf(b)) RaiseFloatFault(TFloatFaultKind::Invalid);
    const Extended r = a / b;
    if (std::isinf(r) && std::isfinite(a)) RaiseFloatFault(TFloatFaultKind::Overflow);
    return r;
}

// Storing into a double: a finite value beyond the double range overflows.
inline double Store(Extended v) {
    const double d = double(v);
    if (std::isinf(d) && !std::isinf(v)) RaiseFloatFault(TFloatFaultKind::Overflow);
    return d;
}

inline bool Less(Extended a, Extended b) {
    if (std::isnan(a) || std::isnan(b)) RaiseFloatFault(TFloatFaultKind::Invalid);
    return a < b;
}

inline bool Greater(Extended a, Extended b) {
    return Less(b, a);
}

// Nearest integer, ties to even; NaN or a result outside int32 is an invalid operation.
inline std::int32_t RoundToInt32(Extended v) {
    if (!(v > -4294967296.0L && v < 4294967296.0L)) RaiseFloatFault(TFloatFaultKind::Invalid);
    const long long r = std::llrint(v);
    if (r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max())
        RaiseFloatFault(TFloatFaultKind::Invalid);
    return std::int32_t(r);
}

} // namespace ext
