#pragma once
// Binary floating point of a chosen precision, on GNU MPFR: every operation and function is
// correctly rounded at that precision, so a formula written with it gives the same bits on every
// CPU, compiler and library build. For the few transcendental values that reach a picture.
#include <cstdint>
#include <stdint.h> // before mpfr.h, for its intmax_t functions
#include <string>

#if MPFR_USE_MINI_GMP
#include <mini-gmp.h>
typedef long int gmp_randstate_t[1];
#endif
#include <mpfr.h>

class BigFloat {
public:
    explicit BigFloat(mpfr_prec_t precision); // zero
    BigFloat(double d, mpfr_prec_t precision);
    BigFloat(const BigFloat& other);
    BigFloat(BigFloat&& other) noexcept;
    BigFloat& operator=(const BigFloat& other); // takes the value, keeps this precision
    BigFloat& operator=(BigFloat&& other) noexcept;
    ~BigFloat();

    // Up to this precision the digits live in the object itself: the frames' arithmetic then
    // allocates nothing.
    static constexpr mpfr_prec_t kInlinePrecision = 256;

    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }
    mpfr_prec_t Precision() const { return mpfr_get_prec(value_); }

    int Sign() const { return mpfr_sgn(value_); }
    bool IsZero() const { return mpfr_zero_p(value_) != 0; }
    // The binary exponent e of a nonzero value, with 2^(e-1) <= |v| < 2^e.
    long Exponent() const { return long(mpfr_get_exp(value_)); }
    // Rounded once to the nearest double (an infinity beyond the doubles).
    double ToDouble() const { return mpfr_get_d(value_, MPFR_RNDN); }

private:
    void Init(mpfr_prec_t precision);
    bool Inline() const { return mpfr_get_prec(value_) <= kInlinePrecision; }
    mp_limb_t limbs_[kInlinePrecision / (8 * sizeof(mp_limb_t))];
    mpfr_t value_;
};

// Each result has the larger precision of its operands.
BigFloat operator+(const BigFloat& a, const BigFloat& b);
BigFloat operator-(const BigFloat& a, const BigFloat& b);
BigFloat operator*(const BigFloat& a, const BigFloat& b);
BigFloat operator/(const BigFloat& a, const BigFloat& b);
BigFloat operator-(const BigFloat& a);
BigFloat operator*(const BigFloat& a, double b);
BigFloat operator+(const BigFloat& a, double b);
bool operator<(const BigFloat& a, const BigFloat& b);

namespace big {

BigFloat Sqrt(const BigFloat& x);
BigFloat Log(const BigFloat& x);
BigFloat Exp(const BigFloat& x);
BigFloat Expm1(const BigFloat& x); // e^x - 1, accurate near 0
BigFloat Atan2(const BigFloat& y, const BigFloat& x);
BigFloat Atanh(const BigFloat& x);
BigFloat Pi(mpfr_prec_t precision);
// sin and cos of x, and of pi x.
void SinCos(const BigFloat& x, BigFloat& sin, BigFloat& cos);
void SinCosPi(const BigFloat& x, BigFloat& sin, BigFloat& cos);
void SinhCosh(const BigFloat& x, BigFloat& sinh, BigFloat& cosh);
// The same value at another precision (rounded where it is lower).
BigFloat WithPrecision(const BigFloat& x, mpfr_prec_t precision);
// a b and a + b exactly, each at the precision that holds it whole.
BigFloat ExactMul(const BigFloat& a, const BigFloat& b);
BigFloat ExactAdd(const BigFloat& a, const BigFloat& b);
// cos and sin of an angle in degrees, correctly rounded to doubles: 90 gives 0 and 1.
double CosDegrees(double degrees);
double SinDegrees(double degrees);
// atan2(y, x) in degrees (-180 to 180), at the precision given and then rounded to a double: 90
// and 45 exactly where they are.
double Atan2Degrees(const BigFloat& y, const BigFloat& x, mpfr_prec_t precision);
// v for reading, at any exponent: at most 6 significant digits, as "%g" writes them but with a
// bare exponent ("-0.666667", "1.5e-400", "2e600"), never "-0"; "not a number" for a NaN.
std::string ReadingText(const BigFloat& v);

} // namespace big
