#pragma once
// Fractions of any size, exact, on GMP's whole numbers (mini-gmp's where MPFR carries it): M's
// facts where its entries are fractions, and every double as the fraction it is.
#include "numeric/BigFloat.h" // mpfr.h, with gmp.h or mini-gmp.h before it

#include <optional>
#include <string>

class BigRational {
public:
    BigRational(); // 0
    explicit BigRational(long whole);
    BigRational(const BigRational& other);
    BigRational(BigRational&& other) noexcept;
    BigRational& operator=(const BigRational& other);
    BigRational& operator=(BigRational&& other) noexcept;
    ~BigRational();

    // The finite double v exactly.
    static BigRational OfDouble(double v);
    // digits (decimal, no sign) times 10^exponent, negated where negative.
    static BigRational OfDecimal(const std::string& digits, long exponent, bool negative);

    int Sign() const { return mpz_sgn(n_); }
    bool IsZero() const { return Sign() == 0; }
    bool IsWhole() const { return mpz_cmp_ui(d_, 1) == 0; }
    // Correctly rounded at the precision, at any exponent MPFR holds; and to the nearest double.
    BigFloat ToBigFloat(mpfr_prec_t precision) const;
    double ToDouble() const;
    // "-2/3", "5": in lowest terms.
    std::string Text() const;
    // The decimal digits of the numerator or the denominator, the longer.
    std::size_t Digits() const;
    // The square root, where it is a fraction (this >= 0).
    std::optional<BigRational> SquareRoot() const;
    // sqrt(this) = factor * sqrt(radicand), radicand whole and, as far as the primes below 1000
    // and a last square test tell, square-free (1 where the root is a fraction). this >= 0.
    void SimplestRoot(BigRational& factor, BigRational& radicand) const;

    friend BigRational operator+(const BigRational& a, const BigRational& b);
    friend BigRational operator-(const BigRational& a, const BigRational& b);
    friend BigRational operator*(const BigRational& a, const BigRational& b);
    friend BigRational operator/(const BigRational& a, const BigRational& b); // b != 0
    friend BigRational operator-(const BigRational& a);
    friend bool operator==(const BigRational& a, const BigRational& b);
    friend bool operator<(const BigRational& a, const BigRational& b);

private:
    void Reduce();
    mpz_t n_, d_; // d_ > 0, gcd 1
};

// The fraction the user most likely meant by the double v, one that v is the correct rounding of:
// a whole number, a short decimal (at most 6 significant digits: 0.1 is 1/10, 1e-200 is
// 10^-200), the simplest fraction with a denominator up to a million (0.3333333333333333 is 1/3),
// or a decimal of up to 12 significant digits. None otherwise (0.8660254037844386, cos 30 degrees,
// has no such fraction).
std::optional<BigRational> MeantRational(double v);
