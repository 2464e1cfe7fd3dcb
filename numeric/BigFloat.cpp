/*
 * Wraps an MPFR number so that arithmetic and functions return fresh values rounded to nearest.
 * Init decides where the digits live: inside the object up to kInlinePrecision, on MPFR's heap
 * above it, and copying, moving and destruction all follow that split. Most operators and
 * functions go through Binary or Unary, which size the result from the operands before calling
 * MPFR. The degree functions and ReadingText turn results into doubles and text.
 */
#include "numeric/BigFloat.h"
#include "numeric/SixDigits.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <string>
#include <utility>

// In the inline case value_ points into this object's own limbs_, so its struct must never be
// copied bitwise into another object or passed to mpfr_clear.
void BigFloat::Init(mpfr_prec_t precision) {
    if (precision <= kInlinePrecision) {
        mpfr_custom_init(limbs_, precision);
        mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, precision, limbs_);
    } else {
        mpfr_init2(value_, precision);
        // mpfr_init2 leaves a NaN, so zero is set explicitly to match the inline branch.
        mpfr_set_zero(value_, 1);
    }
}

BigFloat::BigFloat(mpfr_prec_t precision) {
    Init(precision);
}

BigFloat::BigFloat(double d, mpfr_prec_t precision) {
    Init(std::max<mpfr_prec_t>(precision, 53)); // a double always fits
    mpfr_set_d(value_, d, MPFR_RNDN);
}

BigFloat::BigFloat(const BigFloat& other) {
    Init(other.Precision());
    mpfr_set(value_, other.value_, MPFR_RNDN);
}

BigFloat::BigFloat(BigFloat&& other) noexcept {
    if (other.Inline()) {
        Init(other.Precision());
        mpfr_set(value_, other.value_, MPFR_RNDN);
    } else {
        // Takes the other's digits; it keeps an inline zero.
        *value_ = *other.value_;
        // A minimal precision makes the source inline, so its destructor won't free the digits
        // taken here.
        other.Init(MPFR_PREC_MIN);
    }
}

BigFloat& BigFloat::operator=(const BigFloat& other) {
    mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
}

BigFloat& BigFloat::operator=(BigFloat&& other) noexcept {
    // Swapping inline values would leave each pointing into the other object, and swapping unequal
    // precisions would change this one's; both cases copy the value with rounding instead.
    if (!Inline() && !other.Inline() && Precision() == other.Precision())
        mpfr_swap(value_, other.value_);
    else
        mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
}

BigFloat::~BigFloat() {
    // Precision alone tells who owns the digits, so it must not be changed through get().
    if (!Inline()) mpfr_clear(value_);
}

namespace {

mpfr_prec_t Wider(const BigFloat& a, const BigFloat& b) {
    return std::max(a.Precision(), b.Precision());
}

template <class Op> BigFloat Binary(const BigFloat& a, const BigFloat& b, Op op) {
    BigFloat r(Wider(a, b));
    op(r.get(), a.get(), b.get(), MPFR_RNDN);
    return r;
}

template <class Op> BigFloat Unary(const BigFloat& x, Op op) {
    BigFloat r(x.Precision());
    op(r.get(), x.get(), MPFR_RNDN);
    return r;
}

} // namespace

BigFloat operator+(const BigFloat& a, const BigFloat& b) {
    return Binary(a, b, mpfr_add);
}
BigFloat operator-(const BigFloat& a, const BigFloat& b) {
    return Binary(a, b, mpfr_sub);
}
BigFloat operator*(const BigFloat& a, const BigFloat& b) {
    return Binary(a, b, mpfr_mul);
}
BigFloat operator/(const BigFloat& a, const BigFloat& b) {
    return Binary(a, b, mpfr_div);
}
BigFloat operator-(const BigFloat& a) {
    return Unary(a, mpfr_neg);
}
BigFloat operator*(const BigFloat& a, double b) {
    // The result keeps a's precision; b's 53 bits don't widen it.
    BigFloat r(a.Precision());
    mpfr_mul_d(r.get(), a.get(), b, MPFR_RNDN);
    return r;
}
BigFloat operator+(const BigFloat& a, double b) {
    BigFloat r(a.Precision());
    mpfr_add_d(r.get(), a.get(), b, MPFR_RNDN);
    return r;
}
bool operator<(const BigFloat& a, const BigFloat& b) {
    // False when either side is a NaN.
    return mpfr_less_p(a.get(), b.get()) != 0;
}

namespace big {

BigFloat Sqrt(const BigFloat& x) {
    return Unary(x, mpfr_sqrt);
}
BigFloat Log(const BigFloat& x) {
    return Unary(x, mpfr_log);
}
BigFloat Exp(const BigFloat& x) {
    return Unary(x, mpfr_exp);
}
BigFloat Expm1(const BigFloat& x) {
    return Unary(x, mpfr_expm1);
}
BigFloat Atan2(const BigFloat& y, const BigFloat& x) {
    return Binary(y, x, mpfr_atan2);
}
BigFloat Atanh(const BigFloat& x) {
    return Unary(x, mpfr_atanh);
}
BigFloat Pi(mpfr_prec_t precision) {
    BigFloat r(precision);
    mpfr_const_pi(r.get(), MPFR_RNDN);
    return r;
}
void SinCos(const BigFloat& x, BigFloat& sin, BigFloat& cos) {
    // sin and cos must be different objects; each is rounded to its own precision.
    mpfr_sin_cos(sin.get(), cos.get(), x.get(), MPFR_RNDN);
}
void SinCosPi(const BigFloat& x, BigFloat& sin, BigFloat& cos) {
    // x is read again for the cosine, so sin must not be the same object as x.
    mpfr_sinpi(sin.get(), x.get(), MPFR_RNDN);
    mpfr_cospi(cos.get(), x.get(), MPFR_RNDN);
}
void SinhCosh(const BigFloat& x, BigFloat& sinh, BigFloat& cosh) {
    mpfr_sinh_cosh(sinh.get(), cosh.get(), x.get(), MPFR_RNDN);
}
BigFloat WithPrecision(const BigFloat& x, mpfr_prec_t precision) {
    BigFloat r(precision);
    mpfr_set(r.get(), x.get(), MPFR_RNDN);
    return r;
}

BigFloat ExactMul(const BigFloat& a, const BigFloat& b) {
    // A p-bit times a q-bit significand needs at most p + q bits: 53 and 53 fit in 106.
    BigFloat r(a.Precision() + b.Precision());
    mpfr_mul(r.get(), a.get(), b.get(), MPFR_RNDN);
    return r;
}

BigFloat ExactAdd(const BigFloat& a, const BigFloat& b) {
    // Zero has no usable exponent, so it must leave before the bounds are computed.
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;
    // Both are whole multiples of 2^lo and below 2^hi in size, and so is their sum.
    const long lo =
        std::min(a.Exponent() - long(a.Precision()), b.Exponent() - long(b.Precision()));
    // The extra 1 is for a carry. For 1 and 2^-60 at 53 bits each, lo is -112 and hi is 2, giving
    // 114 bits.
    const long hi = std::max(a.Exponent(), b.Exponent()) + 1;
    BigFloat r(mpfr_prec_t(hi - lo));
    mpfr_add(r.get(), a.get(), b.get(), MPFR_RNDN);
    return r;
}

namespace {

// f takes the size of a full turn, 360, so no rounded pi enters and quarter turns come out exact.
template <class F> double OfDegrees(double degrees, F f) {
    BigFloat x(degrees, 53), r(53);
    f(r.get(), x.get(), 360, MPFR_RNDN);
    return r.ToDouble();
}

} // namespace

double CosDegrees(double degrees) {
    return OfDegrees(degrees, mpfr_cosu);
}

double SinDegrees(double degrees) {
    return OfDegrees(degrees, mpfr_sinu);
}

double Atan2Degrees(const BigFloat& y, const BigFloat& x, mpfr_prec_t precision) {
    BigFloat r(precision);
    mpfr_atan2u(r.get(), y.get(), x.get(), 360, MPFR_RNDN);
    const double d = r.ToDouble();
    // -0 also equals 0, so this turns it into plain 0.
    return d == 0 ? 0.0 : d;
}

} // namespace big

namespace big {

std::string ReadingText(const BigFloat& v) {
    if (mpfr_nan_p(v.get())) return "not a number";
    if (mpfr_inf_p(v.get())) return v.Sign() > 0 ? "infinity" : "minus infinity";
    if (v.IsZero()) return "0";
    // Within these bounds the value converts to a normal double exactly, so the digits are rounded
    // only once.
    if (mpfr_get_prec(v.get()) <= 53 && v.Exponent() > DBL_MIN_EXP && v.Exponent() < DBL_MAX_EXP) {
        // A double: {fmt} writes its 6 digits far quicker.
        return SixDigitsText(v.ToDouble());
    }
    char buffer[16];
    mpfr_exp_t e10 = 0; // v = 0.d1d2...d6 * 10^e10
    // Writes a sign and digits without a point: -2/3 gives "-666667" with e10 = 0.
    mpfr_get_str(buffer, &e10, 10, 6, v.get(), MPFR_RNDN);
    std::string digits = buffer;
    const bool negative = digits[0] == '-';
    if (negative) digits.erase(0, 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const long x = long(e10) - 1; // the power of ten of the first digit
    std::string text = negative ? "-" : "";
    // Plain notation covers 0.0001 up to 999999. For 0.0001234, x is -4, so three zeros go between
    // "0." and "1234".
    if (x >= -4 && x < 6) {
        if (x < 0) {
            text += "0.";
            text.append(std::size_t(-x - 1), '0');
            text += digits;
        } else {
            const std::size_t whole = std::size_t(x + 1);
            // 1200 has digits "12" and whole = 4, so two zeros are put back.
            if (digits.size() <= whole) {
                text += digits;
                text.append(whole - digits.size(), '0');
            } else {
                text += digits.substr(0, whole);
                text += '.';
                text += digits.substr(whole);
            }
        }
    } else {
        // 1.5e-400 arrives as "15" with x = -400.
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += 'e';
        text += std::to_string(x);
    }
    return text;
}

} // namespace big
