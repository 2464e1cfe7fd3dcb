#pragma once
// Extended arithmetic that raises the floating-point faults the way an FPU with the zero-divide,
// invalid and overflow exceptions unmasked would. Faults are checked at each operation; hardware
// traps are never used. A quiet NaN passes through arithmetic and faults only where it is
// compared or converted. Written once over the primitives of either extended type, so both
// types fault alike. Include it after the primitives (X87Extended.h, MpfrExtended.h).
#include "numeric/FloatFault.h"

#include <cstdint>
#include <limits>

namespace ext::checked {

template <class E> E Mul(const E& a, const E& b) {
    using namespace extraw;
    if ((IsInf(a) && IsZero(b)) || (IsZero(a) && IsInf(b)))
        RaiseFloatFault(TFloatFaultKind::Invalid);
    E r = extraw::Mul(a, b);
    if (IsInf(r) && !IsInf(a) && !IsNan(a) && !IsInf(b) && !IsNan(b))
        RaiseFloatFault(TFloatFaultKind::Overflow);
    return r;
}

template <class E> E Add(const E& a, const E& b) {
    using namespace extraw;
    if (IsInf(a) && IsInf(b) && SignBit(a) != SignBit(b)) RaiseFloatFault(TFloatFaultKind::Invalid);
    E r = extraw::Add(a, b);
    if (IsInf(r) && !IsInf(a) && !IsNan(a) && !IsInf(b) && !IsNan(b))
        RaiseFloatFault(TFloatFaultKind::Overflow);
    return r;
}

template <class E> E Sub(const E& a, const E& b) {
    return Add(a, extraw::Neg(b));
}

template <class E> E Div(const E& a, const E& b) {
    using namespace extraw;
    if (IsNan(a) || IsNan(b)) return extraw::Div(a, b);
    if (IsZero(b))
        RaiseFloatFault(IsZero(a) ? TFloatFaultKind::Invalid : TFloatFaultKind::ZeroDivide);
    if (IsInf(a) && IsInf(b)) RaiseFloatFault(TFloatFaultKind::Invalid);
    E r = extraw::Div(a, b);
    if (IsInf(r) && !IsInf(a)) RaiseFloatFault(TFloatFaultKind::Overflow);
    return r;
}

// Storing into a double: a finite value beyond the double range overflows.
template <class E> double Store(const E& v) {
    const double d = extraw::ToDouble(v);
    if (d == std::numeric_limits<double>::infinity() ||
        d == -std::numeric_limits<double>::infinity())
        if (!extraw::IsInf(v)) RaiseFloatFault(TFloatFaultKind::Overflow);
    return d;
}

template <class E> bool Less(const E& a, const E& b) {
    if (extraw::IsNan(a) || extraw::IsNan(b)) RaiseFloatFault(TFloatFaultKind::Invalid);
    return extraw::Less(a, b);
}

// Nearest integer, ties to even; NaN or a result outside int32 is an invalid operation.
template <class E> std::int32_t RoundToInt32(const E& v) {
    if (!(extraw::Less(E(-4294967296.0), v) && extraw::Less(v, E(4294967296.0))))
        RaiseFloatFault(TFloatFaultKind::Invalid);
    const std::int64_t r = extraw::RoundToInt64(v);
    if (r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max())
        RaiseFloatFault(TFloatFaultKind::Invalid);
    return std::int32_t(r);
}

} // namespace ext::checked
