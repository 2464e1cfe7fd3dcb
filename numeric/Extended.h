#pragma once
// The extended type the plotting layer computes in, chosen at build time: the x87's long double
// where the hardware has it, the MPFR emulation elsewhere. Both give the same bits.
#if LT_PORTABLE_EXTENDED
#include "numeric/MpfrExtended.h"
using Extended = MpfrExtended;
#else
#include "numeric/X87Extended.h"
#include <limits>
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the x87 80-bit format; build with LT_PORTABLE_EXTENDED=ON");
#endif
#include "numeric/CheckedExtended.h"

namespace ext {

inline Extended Mul(const Extended& a, const Extended& b) {
    return checked::Mul(a, b);
}
inline Extended Add(const Extended& a, const Extended& b) {
    return checked::Add(a, b);
}
inline Extended Sub(const Extended& a, const Extended& b) {
    return checked::Sub(a, b);
}
inline Extended Div(const Extended& a, const Extended& b) {
    return checked::Div(a, b);
}
inline Extended Neg(const Extended& v) {
    return extraw::Neg(v);
}
inline double Store(const Extended& v) {
    return checked::Store(v);
}
inline bool Less(const Extended& a, const Extended& b) {
    return checked::Less(a, b);
}
inline bool Greater(const Extended& a, const Extended& b) {
    return checked::Less(b, a);
}
inline std::int32_t RoundToInt32(const Extended& v) {
    return checked::RoundToInt32(v);
}
// The decade factor: the extended number nearest to 0.1.
inline Extended Tenth() {
    return extraw::Tenth<Extended>();
}

} // namespace ext
