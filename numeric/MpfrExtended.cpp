#include "numeric/MpfrExtended.h"

#include <algorithm>
#include <cmath>

namespace {

// The x87 extended range in mpfr's convention (significand in [0.5, 1)): the largest finite
// value is just below 2^16384, the smallest normal is 2^-16382 and the smallest subnormal
// 2^-16445.
constexpr mpfr_exp_t kEmax = 16384;
constexpr mpfr_exp_t kNormalEmin = -16381;
constexpr mpfr_exp_t kSubnormalEmin = -16444;

// Runs op into a fresh value. Results that stay in the normal range come out right under mpfr's
// own wide exponent range; the rare one beyond it is computed again inside the extended range,
// so that it overflows or becomes subnormal with a single rounding, as the x87 does it.
template <class Op> MpfrExtended Compute(Op op) {
    MpfrExtended r;
    mpfr_t out;
    r.View(out);
    int ternary = op(out);
    if (mpfr_regular_p(out) && (mpfr_get_exp(out) < kNormalEmin || mpfr_get_exp(out) > kEmax)) {
        const mpfr_exp_t emin = mpfr_get_emin();
        const mpfr_exp_t emax = mpfr_get_emax();
        mpfr_set_emin(kSubnormalEmin);
        mpfr_set_emax(kEmax);
        ternary = op(out);
        mpfr_subnormalize(out, ternary, MPFR_RNDN);
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
    }
    r.Capture(out);
    return r;
}

template <class F> auto Read(const MpfrExtended& v, F f) {
    mpfr_t x;
    v.View(x);
    return f(x);
}

} // namespace

MpfrExtended::MpfrExtended(double d) {
    // Every double is exact in 64 bits; this is mpfr_set_d without its generality, since the
    // layer converts a double at almost every operation.
    if (d == 0 || std::isnan(d) || std::isinf(d)) {
        mpfr_t x;
        View(x);
        mpfr_set_d(x, d, MPFR_RNDN);
        Capture(x);
        return;
    }
    int e;
    const double m = std::frexp(std::fabs(d), &e); // in [0.5, 1)
    const std::uint64_t bits = std::uint64_t(std::ldexp(m, 64));
    for (int i = 0; i < kLimbs; ++i)
        limbs_[i] = mp_limb_t(bits >> (64 - kLimbBits * (kLimbs - i)));
    exp_ = e;
    kind_ = d < 0 ? -MPFR_REGULAR_KIND : MPFR_REGULAR_KIND;
}

MpfrExtended::MpfrExtended(std::intmax_t i, int) {
    mpfr_t x;
    View(x);
    mpfr_set_sj(x, i, MPFR_RNDN);
    Capture(x);
}

void MpfrExtended::View(mpfr_ptr out) const {
    // mpfr only writes through this pointer when the view is an operation's output, and outputs
    // are always views of a value of their own.
    mpfr_custom_init_set(out, kind_, exp_, kPrecision, const_cast<mp_limb_t*>(limbs_));
}

void MpfrExtended::Capture(mpfr_srcptr v) {
    kind_ = mpfr_custom_get_kind(v);
    exp_ = mpfr_regular_p(v) ? mpfr_custom_get_exp(v) : 0;
    const auto* src = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(v));
    if (src != limbs_) std::copy(src, src + kLimbs, limbs_);
}

namespace extraw {

MpfrExtended Mul(const MpfrExtended& a, const MpfrExtended& b) {
    mpfr_t x, y;
    a.View(x);
    b.View(y);
    return Compute([&](mpfr_ptr r) { return mpfr_mul(r, x, y, MPFR_RNDN); });
}

MpfrExtended Add(const MpfrExtended& a, const MpfrExtended& b) {
    mpfr_t x, y;
    a.View(x);
    b.View(y);
    return Compute([&](mpfr_ptr r) { return mpfr_add(r, x, y, MPFR_RNDN); });
}

MpfrExtended Div(const MpfrExtended& a, const MpfrExtended& b) {
    mpfr_t x, y;
    a.View(x);
    b.View(y);
    return Compute([&](mpfr_ptr r) { return mpfr_div(r, x, y, MPFR_RNDN); });
}

MpfrExtended Neg(const MpfrExtended& v) {
    mpfr_t x;
    v.View(x);
    return Compute([&](mpfr_ptr r) { return mpfr_neg(r, x, MPFR_RNDN); });
}

bool Less(const MpfrExtended& a, const MpfrExtended& b) {
    mpfr_t x, y;
    a.View(x);
    b.View(y);
    return mpfr_less_p(x, y) != 0;
}

double ToDouble(const MpfrExtended& v) {
    return Read(v, [](mpfr_srcptr x) { return mpfr_get_d(x, MPFR_RNDN); });
}

std::int64_t RoundToInt64(const MpfrExtended& v) {
    return Read(v, [](mpfr_srcptr x) { return std::int64_t(mpfr_get_sj(x, MPFR_RNDN)); });
}

template <> MpfrExtended Tenth<MpfrExtended>() {
    static const MpfrExtended tenth = Compute([](mpfr_ptr r) {
        mpfr_set_ui(r, 1, MPFR_RNDN);
        return mpfr_div_ui(r, r, 10, MPFR_RNDN);
    });
    return tenth;
}

} // namespace extraw
