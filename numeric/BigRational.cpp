#include "numeric/BigRational.h"

#define FMT_HEADER_ONLY
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

BigRational::BigRational() {
    mpz_init(n_);
    mpz_init_set_ui(d_, 1);
}

BigRational::BigRational(long whole) {
    mpz_init_set_si(n_, whole);
    mpz_init_set_ui(d_, 1);
}

BigRational::BigRational(const BigRational& other) {
    mpz_init_set(n_, other.n_);
    mpz_init_set(d_, other.d_);
}

BigRational::BigRational(BigRational&& other) noexcept : BigRational() {
    mpz_swap(n_, other.n_);
    mpz_swap(d_, other.d_);
}

BigRational& BigRational::operator=(const BigRational& other) {
    mpz_set(n_, other.n_);
    mpz_set(d_, other.d_);
    return *this;
}

BigRational& BigRational::operator=(BigRational&& other) noexcept {
    mpz_swap(n_, other.n_);
    mpz_swap(d_, other.d_);
    return *this;
}

BigRational::~BigRational() {
    mpz_clear(n_);
    mpz_clear(d_);
}

void BigRational::Reduce() {
    if (mpz_cmp_ui(d_, 1) == 0) return; // whole: nothing to divide out
    if (mpz_sgn(d_) < 0) {
        mpz_neg(n_, n_);
        mpz_neg(d_, d_);
    }
    mpz_t g;
    mpz_init(g);
    mpz_gcd(g, n_, d_);
    if (mpz_cmp_ui(g, 1) > 0) {
        mpz_divexact(n_, n_, g);
        mpz_divexact(d_, d_, g);
    }
    mpz_clear(g);
}

BigRational BigRational::OfDouble(double v) {
    BigRational r;
    if (v == 0 || !std::isfinite(v)) return r;
    int e = 0;
    const double m = std::frexp(v, &e); // v = m 2^e, 0.5 <= |m| < 1
    mpz_set_d(r.n_, std::ldexp(m, 53)); // whole, exact
    const long shift = long(e) - 53;
    if (shift >= 0)
        mpz_mul_2exp(r.n_, r.n_, mp_bitcnt_t(shift));
    else
        mpz_mul_2exp(r.d_, r.d_, mp_bitcnt_t(-shift));
    r.Reduce();
    return r;
}

BigRational BigRational::OfDecimal(const std::string& digits, long exponent, bool negative) {
    BigRational r;
    mpz_set_str(r.n_, digits.c_str(), 10);
    mpz_t p;
    mpz_init(p);
    mpz_ui_pow_ui(p, 10, static_cast<unsigned long>(std::labs(exponent)));
    if (exponent >= 0)
        mpz_mul(r.n_, r.n_, p);
    else
        mpz_set(r.d_, p);
    mpz_clear(p);
    if (negative) mpz_neg(r.n_, r.n_);
    r.Reduce();
    return r;
}

namespace {

// A whole number in as many bits as it has, exactly.
BigFloat WholeFloat(const mpz_t z) {
    const mpfr_prec_t bits = mpfr_prec_t(mpz_sizeinbase(z, 2)) + 1;
    BigFloat f(bits);
    mpfr_set_z(f.get(), z, MPFR_RNDN);
    return f;
}

} // namespace

BigFloat BigRational::ToBigFloat(mpfr_prec_t precision) const {
    BigFloat r(precision);
    if (IsWhole()) {
        mpfr_set_z(r.get(), n_, MPFR_RNDN);
        return r;
    }
    mpfr_div(r.get(), WholeFloat(n_).get(), WholeFloat(d_).get(), MPFR_RNDN);
    return r;
}

double BigRational::ToDouble() const {
    const double d = ToBigFloat(53).ToDouble();
    return d == 0 ? 0.0 : d;
}

std::string BigRational::Text() const {
    const auto text = [](const mpz_t z) {
        std::string s(mpz_sizeinbase(z, 10) + 2, '\0');
        mpz_get_str(s.data(), 10, z);
        s.resize(std::char_traits<char>::length(s.c_str()));
        return s;
    };
    return IsWhole() ? text(n_) : text(n_) + "/" + text(d_);
}

std::size_t BigRational::Digits() const {
    return std::max(mpz_sizeinbase(n_, 10), mpz_sizeinbase(d_, 10));
}

std::optional<BigRational> BigRational::SquareRoot() const {
    if (Sign() < 0 || !mpz_perfect_square_p(n_) || !mpz_perfect_square_p(d_)) return std::nullopt;
    BigRational r;
    mpz_sqrt(r.n_, n_);
    mpz_sqrt(r.d_, d_);
    return r;
}

void BigRational::SimplestRoot(BigRational& factor, BigRational& radicand) const {
    // sqrt(n / d) = sqrt(n d) / d; n d = s^2 r.
    mpz_t rest, s;
    mpz_init(rest);
    mpz_init_set_ui(s, 1);
    mpz_mul(rest, n_, d_);
    for (unsigned long p = 2; p < 1000 && mpz_cmp_ui(rest, p * p) >= 0; p += p == 2 ? 1 : 2) {
        while (mpz_divisible_ui_p(rest, p * p)) {
            mpz_divexact_ui(rest, rest, p * p);
            mpz_mul_ui(s, s, p);
        }
    }
    if (mpz_perfect_square_p(rest)) {
        mpz_t root;
        mpz_init(root);
        mpz_sqrt(root, rest);
        mpz_mul(s, s, root);
        mpz_set_ui(rest, 1);
        mpz_clear(root);
    }
    mpz_set(factor.n_, s);
    mpz_set(factor.d_, d_);
    factor.Reduce();
    mpz_set(radicand.n_, rest);
    mpz_set_ui(radicand.d_, 1);
    mpz_clear(rest);
    mpz_clear(s);
}

BigRational operator+(const BigRational& a, const BigRational& b) {
    BigRational r;
    mpz_t t;
    mpz_init(t);
    mpz_mul(r.n_, a.n_, b.d_);
    mpz_mul(t, b.n_, a.d_);
    mpz_add(r.n_, r.n_, t);
    mpz_mul(r.d_, a.d_, b.d_);
    mpz_clear(t);
    r.Reduce();
    return r;
}

BigRational operator-(const BigRational& a) {
    BigRational r = a;
    mpz_neg(r.n_, r.n_);
    return r;
}

BigRational operator-(const BigRational& a, const BigRational& b) {
    return a + -b;
}

BigRational operator*(const BigRational& a, const BigRational& b) {
    BigRational r;
    mpz_mul(r.n_, a.n_, b.n_);
    mpz_mul(r.d_, a.d_, b.d_);
    r.Reduce();
    return r;
}

BigRational operator/(const BigRational& a, const BigRational& b) {
    BigRational r;
    mpz_mul(r.n_, a.n_, b.d_);
    mpz_mul(r.d_, a.d_, b.n_);
    r.Reduce();
    return r;
}

bool operator==(const BigRational& a, const BigRational& b) {
    return mpz_cmp(a.n_, b.n_) == 0 && mpz_cmp(a.d_, b.d_) == 0;
}

bool operator<(const BigRational& a, const BigRational& b) {
    return (a - b).Sign() < 0;
}

namespace {

// The shortest decimal digits that read back as v (finite, nonzero), without sign, and the
// exponent of the last: |v| reads as digits * 10^exponent.
void ShortestDecimal(double v, std::string& digits, long& exponent) {
    // {fmt}'s "{}" writes the shortest digits (Dragonbox), fixed or with an exponent.
    const std::string s = fmt::format("{}", std::fabs(v));
    const auto e = s.find('e');
    std::string mantissa = s.substr(0, e);
    long exp10 = e == std::string::npos ? 0 : std::atol(s.c_str() + e + 1);
    if (const auto point = mantissa.find('.'); point != std::string::npos) {
        exp10 -= long(mantissa.size() - point - 1);
        mantissa.erase(point, 1);
    }
    mantissa.erase(0, std::min(mantissa.find_first_not_of('0'), mantissa.size()));
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
        ++exp10;
    }
    digits = mantissa;
    exponent = exp10;
}

// Whether p / q (q > 0) rounds to v.
bool RoundsTo(double p, double q, double v) {
    BigFloat r(53);
    mpfr_div(r.get(), BigFloat(p, 64).get(), BigFloat(q, 64).get(), MPFR_RNDN);
    return r.ToDouble() == v;
}

constexpr double kMaxDenominator = 1e6;

// The fraction with the smallest denominator, up to kMaxDenominator, that rounds to v (v > 0 and
// below 2^31): the first convergent or semiconvergent of v's continued fraction that does.
std::optional<BigRational> SimplestFraction(double v) {
    // v = num / den exactly; the continued fraction's terms by Euclid's steps.
    const BigRational exact = BigRational::OfDouble(v);
    mpz_t num, den, a, rest;
    mpz_init(num);
    mpz_init(den);
    mpz_init(a);
    mpz_init(rest);
    {
        // num and den from the exact value, through its text: small and only once.
        const std::string t = exact.Text();
        const auto slash = t.find('/');
        mpz_set_str(num, t.substr(0, slash).c_str(), 10);
        mpz_set_str(den, slash == std::string::npos ? "1" : t.c_str() + slash + 1, 10);
    }
    // Convergents h/k: (h1, k1) the last, (h0, k0) the one before.
    double h0 = 0, k0 = 1, h1 = 1, k1 = 0;
    std::optional<BigRational> found;
    while (!found && mpz_sgn(den) != 0) {
        mpz_fdiv_qr(a, rest, num, den);
        mpz_swap(num, den);
        mpz_swap(den, rest);
        const double term =
            mpz_cmp_d(a, 2 * kMaxDenominator) > 0 ? 2 * kMaxDenominator : mpz_get_d(a);
        // Semiconvergents (h0 + j h1) / (k0 + j k1), j = 1 .. term, move towards v: the first in
        // v's rounding interval is found by halving.
        const double jMax = std::min(term, k1 > 0 ? std::floor((kMaxDenominator - k0) / k1) : term);
        if (jMax >= 1 && RoundsTo(h0 + jMax * h1, k0 + jMax * k1, v)) {
            double lo = 0, hi = jMax; // (h0 + hi h1) / (k0 + hi k1) rounds to v; lo's does not
            if (k1 == 0) lo = hi - 1; // the first term: whole numbers, only hi itself
            while (hi - lo > 1) {
                const double mid = std::floor((lo + hi) / 2);
                (RoundsTo(h0 + mid * h1, k0 + mid * k1, v) ? hi : lo) = mid;
            }
            found = BigRational::OfDouble(h0 + hi * h1) / BigRational::OfDouble(k0 + hi * k1);
            break;
        }
        if (term > jMax) break; // the next convergent's denominator is beyond the bound
        const double h2 = term * h1 + h0, k2 = term * k1 + k0;
        h0 = h1;
        k0 = k1;
        h1 = h2;
        k1 = k2;
    }
    mpz_clear(num);
    mpz_clear(den);
    mpz_clear(a);
    mpz_clear(rest);
    return found;
}

} // namespace

std::optional<BigRational> MeantRational(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    if (v == 0) return BigRational();
    const double size = std::fabs(v);
    if (size < 9007199254740992.0 && v == std::floor(v)) return BigRational::OfDouble(v);
    std::string digits;
    long exponent = 0;
    ShortestDecimal(v, digits, exponent);
    if (digits.size() <= 6) return BigRational::OfDecimal(digits, exponent, v < 0);
    if (size < 2147483648.0) {
        if (std::optional<BigRational> f = SimplestFraction(size)) return v < 0 ? -*f : *f;
    }
    if (digits.size() <= 12) return BigRational::OfDecimal(digits, exponent, v < 0);
    return std::nullopt;
}
