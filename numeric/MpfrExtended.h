#pragma once
// The portable extended type: the x87 format (64-bit significand, exponents of the extended
// range, subnormals) emulated exactly with GNU MPFR, for CPUs whose long double is another
// format. Values live in the object itself, so copying one costs no allocation.
#include <cstdint>
#include <stdint.h> // before mpfr.h, for its intmax_t functions

#include <climits>
#include <concepts>
#if MPFR_USE_MINI_GMP
// MPFR built on mini-gmp (the web build's), which has no random state: mpfr.h names the type.
#include <mini-gmp.h>
typedef long int gmp_randstate_t[1];
#endif
#include <mpfr.h> // brings gmp.h otherwise

class MpfrExtended {
public:
    static constexpr mpfr_prec_t kPrecision = 64;

    MpfrExtended() : MpfrExtended(0.0) {}
    MpfrExtended(double d); // exact
    template <std::integral I> MpfrExtended(I i) : MpfrExtended(std::intmax_t(i), 0) {}

    // Used by the primitives: a read-only or writable mpfr view of the value.
    void View(mpfr_ptr out) const;
    void Capture(mpfr_srcptr v);

    // The class of the value (MPFR_NAN_KIND, MPFR_INF_KIND, MPFR_ZERO_KIND, MPFR_REGULAR_KIND)
    // and its sign, read without calling into mpfr: the fault checks ask for them constantly.
    int Kind() const { return kind_ < 0 ? -kind_ : kind_; }
    bool Negative() const { return kind_ < 0; }

private:
    MpfrExtended(std::intmax_t i, int);
    // mini-gmp has no GMP_NUMB_BITS; neither kind of build uses nail bits.
    static constexpr int kLimbBits = int(sizeof(mp_limb_t) * CHAR_BIT);
    static constexpr int kLimbs = (kPrecision + kLimbBits - 1) / kLimbBits;
    mp_limb_t limbs_[kLimbs] = {};
    mpfr_exp_t exp_ = 0;
    int kind_ = MPFR_ZERO_KIND; // signed, as mpfr's custom interface keeps it
};

namespace extraw {

inline bool IsNan(const MpfrExtended& v) {
    return v.Kind() == MPFR_NAN_KIND;
}
inline bool IsInf(const MpfrExtended& v) {
    return v.Kind() == MPFR_INF_KIND;
}
inline bool IsZero(const MpfrExtended& v) {
    return v.Kind() == MPFR_ZERO_KIND;
}
inline bool SignBit(const MpfrExtended& v) {
    return v.Negative();
}
MpfrExtended Mul(const MpfrExtended& a, const MpfrExtended& b);
MpfrExtended Add(const MpfrExtended& a, const MpfrExtended& b);
MpfrExtended Div(const MpfrExtended& a, const MpfrExtended& b);
MpfrExtended Neg(const MpfrExtended& v);
bool Less(const MpfrExtended& a, const MpfrExtended& b);
double ToDouble(const MpfrExtended& v);
// Nearest integer, ties to even; only called for |v| < 2^32.
std::int64_t RoundToInt64(const MpfrExtended& v);
// The extended number nearest to 0.1.
template <class E> E Tenth();
template <> MpfrExtended Tenth<MpfrExtended>();

} // namespace extraw
