#include "app/scene/NumberExpression.h"

#include "app/scene/QuotedText.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"
#include "numeric/BigFloat.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// An inexact value is kept rounded to odd at this precision: rounded once more to a double it
// gives the double nearest the true value wherever only exact steps followed its last inexact
// one (cos(30), sqrt(3)/2), and one within a hair of it otherwise.
constexpr mpfr_prec_t kPrecision = 1024;
// Exact values (a numerator and a denominator) stay exact while they are no larger than this; a
// power or a sum of far-apart sizes beyond it is computed at kPrecision instead.
constexpr mpfr_prec_t kMaxExactBits = mpfr_prec_t(1) << 17;
constexpr long kMaxExactExponent = 1L << 20;
// A decimal literal past 10^±30000 is beyond the doubles whatever follows in 200 characters.
constexpr long kMaxLiteralExponent = 30000;

// An MPFR number that can change precision (BigFloat keeps its own).
class Mp {
public:
    explicit Mp(mpfr_prec_t precision) {
        mpfr_init2(v_, std::max<mpfr_prec_t>(precision, MPFR_PREC_MIN));
        mpfr_set_zero(v_, 1);
    }
    Mp(const Mp& other) {
        mpfr_init2(v_, mpfr_get_prec(other.v_));
        mpfr_set(v_, other.v_, MPFR_RNDN);
    }
    Mp(Mp&& other) noexcept {
        mpfr_init2(v_, MPFR_PREC_MIN);
        mpfr_swap(v_, other.v_);
    }
    Mp& operator=(const Mp& other) {
        if (this != &other) {
            mpfr_set_prec(v_, mpfr_get_prec(other.v_));
            mpfr_set(v_, other.v_, MPFR_RNDN);
        }
        return *this;
    }
    Mp& operator=(Mp&& other) noexcept {
        mpfr_swap(v_, other.v_);
        return *this;
    }
    ~Mp() { mpfr_clear(v_); }

    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }
    bool IsZero() const { return mpfr_zero_p(v_) != 0; }

private:
    mpfr_t v_;
};

mpfr_prec_t Bits(const Mp& x) {
    return x.IsZero() ? 1 : std::max<mpfr_prec_t>(mpfr_min_prec(x.get()), 1);
}

long ExponentOf(const Mp& x) {
    return x.IsZero() ? 0 : long(mpfr_get_exp(x.get()));
}

// The same value in as few bits as hold it.
Mp Shrunk(const Mp& x) {
    Mp r(Bits(x));
    mpfr_set(r.get(), x.get(), MPFR_RNDN);
    return r;
}

Mp Whole(unsigned long n) {
    Mp r(64);
    mpfr_set_ui(r.get(), n, MPFR_RNDN);
    return Shrunk(r);
}

// r was rounded toward zero (ternary != 0 where it was inexact): rounded to odd instead.
void MakeOdd(Mp& r, int ternary) {
    if (ternary == 0 || !mpfr_regular_p(r.get())) return;
    if (mpfr_min_prec(r.get()) == mpfr_get_prec(r.get())) return; // already odd
    if (mpfr_sgn(r.get()) > 0)
        mpfr_nextabove(r.get());
    else
        mpfr_nextbelow(r.get());
}

struct Value {
    bool exact = true;
    Mp num{1}, den{1}; // exact: num / den, den > 0; otherwise num alone, rounded to odd
    bool over = false, under = false; // an inexact step left the range of MPFR's exponents
};

Value Exact(Mp num, Mp den) {
    Value v;
    v.num = std::move(num);
    v.den = std::move(den);
    return v;
}

Value One() {
    return Exact(Whole(1), Whole(1));
}

// r from an inexact step of a and b: the flags of both and of MPFR since mpfr_clear_flags.
Value Inexact(Mp r, int ternary, const Value& a, const Value* b = nullptr) {
    MakeOdd(r, ternary);
    Value v;
    v.exact = false;
    v.num = std::move(r);
    v.over = a.over || (b && b->over) || mpfr_overflow_p();
    v.under = a.under || (b && b->under) || mpfr_underflow_p();
    return v;
}

int Sign(const Value& v) {
    return mpfr_sgn(v.num.get());
}

// The value at kPrecision, rounded to odd.
Mp Approximate(const Value& v) {
    if (!v.exact) return v.num;
    Mp r(kPrecision);
    MakeOdd(r, mpfr_div(r.get(), v.num.get(), v.den.get(), MPFR_RNDZ));
    return r;
}

bool Bounded(const Mp& x) {
    return Bits(x) <= kMaxExactBits && std::abs(ExponentOf(x)) <= kMaxExactExponent;
}

bool ExactProduct(const Mp& a, const Mp& b, Mp& out) {
    const mpfr_prec_t bits = Bits(a) + Bits(b);
    if (bits > kMaxExactBits) return false;
    Mp r(bits);
    mpfr_mul(r.get(), a.get(), b.get(), MPFR_RNDN);
    if (!Bounded(r)) return false;
    out = Shrunk(r);
    return true;
}

bool ExactSum(const Mp& a, const Mp& b, bool minus, Mp& out) {
    if (b.IsZero() || a.IsZero()) {
        Mp r(std::max(Bits(a), Bits(b)));
        (minus ? mpfr_sub : mpfr_add)(r.get(), a.get(), b.get(), MPFR_RNDN);
        out = Shrunk(r);
        return true;
    }
    // Both are whole multiples of 2^lo below 2^hi in size, and so is the sum.
    const long lo = std::min(ExponentOf(a) - long(Bits(a)), ExponentOf(b) - long(Bits(b)));
    const long hi = std::max(ExponentOf(a), ExponentOf(b)) + 1;
    if (hi - lo > long(kMaxExactBits)) return false;
    Mp r(mpfr_prec_t(hi - lo));
    (minus ? mpfr_sub : mpfr_add)(r.get(), a.get(), b.get(), MPFR_RNDN);
    out = Shrunk(r);
    return true;
}

// a op b where either is not exact, or their exact result would be too long: at the working
// precision, rounded towards zero and marked inexact where it was.
Value Approximately(int (*op)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t), const Value& a,
                    const Value& b) {
    const Mp x = Approximate(a), y = Approximate(b);
    Mp r(kPrecision);
    mpfr_clear_flags();
    const int t = op(r.get(), x.get(), y.get(), MPFR_RNDZ);
    return Inexact(std::move(r), t, a, &b);
}

Value Add(const Value& a, const Value& b, bool minus) {
    if (a.exact && b.exact) {
        Mp ad(1), bc(1), bd(1), sum(1);
        if (ExactProduct(a.num, b.den, ad) && ExactProduct(b.num, a.den, bc) &&
            ExactProduct(a.den, b.den, bd) && ExactSum(ad, bc, minus, sum))
            return Exact(std::move(sum), std::move(bd));
    }
    return Approximately(minus ? mpfr_sub : mpfr_add, a, b);
}

Value Multiply(const Value& a, const Value& b) {
    if (a.exact && b.exact) {
        Mp n(1), d(1);
        if (ExactProduct(a.num, b.num, n) && ExactProduct(a.den, b.den, d))
            return Exact(std::move(n), std::move(d));
    }
    return Approximately(mpfr_mul, a, b);
}

// b is not zero.
Value Divide(const Value& a, const Value& b) {
    if (a.exact && b.exact) {
        Mp n(1), d(1);
        if (ExactProduct(a.num, b.den, n) && ExactProduct(a.den, b.num, d)) {
            if (mpfr_sgn(d.get()) < 0) {
                mpfr_neg(n.get(), n.get(), MPFR_RNDN);
                mpfr_neg(d.get(), d.get(), MPFR_RNDN);
            }
            return Exact(std::move(n), std::move(d));
        }
    }
    return Approximately(mpfr_div, a, b);
}

Value Negated(Value v) {
    mpfr_neg(v.num.get(), v.num.get(), MPFR_RNDN);
    return v;
}

// v^k, k not 0 and v not 0 where k < 0.
Value Power(const Value& v, long k) {
    const unsigned long m = static_cast<unsigned long>(k < 0 ? -k : k);
    const auto fits = [m](const Mp& x) {
        return Bits(x) <= kMaxExactBits / mpfr_prec_t(m) &&
               std::abs(ExponentOf(x)) <= kMaxExactExponent / long(m);
    };
    if (v.exact && fits(v.num) && fits(v.den)) {
        Mp n(Bits(v.num) * mpfr_prec_t(m)), d(Bits(v.den) * mpfr_prec_t(m));
        mpfr_pow_ui(n.get(), v.num.get(), m, MPFR_RNDN);
        mpfr_pow_ui(d.get(), v.den.get(), m, MPFR_RNDN);
        if (k < 0) {
            std::swap(n, d);
            if (mpfr_sgn(d.get()) < 0) {
                mpfr_neg(n.get(), n.get(), MPFR_RNDN);
                mpfr_neg(d.get(), d.get(), MPFR_RNDN);
            }
        }
        return Exact(Shrunk(n), Shrunk(d));
    }
    const Mp x = Approximate(v);
    Mp r(kPrecision);
    mpfr_clear_flags();
    const int t = mpfr_pow_si(r.get(), x.get(), k, MPFR_RNDZ);
    return Inexact(std::move(r), t, v);
}

// v >= 0.
Value Root(const Value& v) {
    if (v.exact) {
        // sqrt(n / d) = sqrt(n d) / d, exact where n d is a square.
        Mp nd(1);
        if (ExactProduct(v.num, v.den, nd)) {
            Mp s(Bits(nd) / 2 + 2);
            if (mpfr_sqrt(s.get(), nd.get(), MPFR_RNDN) == 0) return Exact(Shrunk(s), v.den);
        }
    }
    const Mp x = Approximate(v);
    Mp r(kPrecision);
    mpfr_clear_flags();
    const int t = mpfr_sqrt(r.get(), x.get(), MPFR_RNDZ);
    return Inexact(std::move(r), t, v);
}

Value Pi() {
    Mp r(kPrecision);
    mpfr_clear_flags();
    const int t = mpfr_const_pi(r.get(), MPFR_RNDZ);
    return Inexact(std::move(r), t, One());
}

enum class Trig { kCos, kSin, kTan };

// The angle in degrees as MPFR's functions of a unit take it: x / u turns.
struct Angle {
    Mp x{1};
    unsigned long u = 360;
    bool exact = false;
};

Angle AngleOf(const Value& degrees) {
    Angle a;
    // n / d degrees are n turns of 360 d where 360 d is a whole unsigned long: exactly.
    if (degrees.exact && mpfr_integer_p(degrees.den.get()) &&
        mpfr_cmp_ui(degrees.den.get(), ULONG_MAX / 360) <= 0) {
        a.x = degrees.num;
        a.u = 360 * mpfr_get_ui(degrees.den.get(), MPFR_RNDN);
        a.exact = true;
    } else {
        a.x = Approximate(degrees);
    }
    return a;
}

// The cosine of an odd multiple of 90 degrees is exactly 0.
bool IsRightAngle(const Value& degrees) {
    const Angle a = AngleOf(degrees);
    if (!a.exact) return false;
    Mp c(kPrecision);
    return mpfr_cosu(c.get(), a.x.get(), a.u, MPFR_RNDN) == 0 && c.IsZero();
}

Value OfDegrees(Trig f, const Value& degrees) {
    const Angle a = AngleOf(degrees);
    if (!a.exact && ExponentOf(a.x) > long(kPrecision)) {
        // So large that its last bit is many turns: beyond any double, as an angle too.
        Value beyond = One();
        beyond.exact = false;
        beyond.over = true;
        return beyond;
    }
    Mp r(kPrecision);
    mpfr_clear_flags();
    const int t = f == Trig::kCos   ? mpfr_cosu(r.get(), a.x.get(), a.u, MPFR_RNDZ)
                  : f == Trig::kSin ? mpfr_sinu(r.get(), a.x.get(), a.u, MPFR_RNDZ)
                                    : mpfr_tanu(r.get(), a.x.get(), a.u, MPFR_RNDZ);
    if (t == 0 && a.exact && mpfr_number_p(r.get())) return Exact(Shrunk(r), Whole(1));
    return Inexact(std::move(r), t, degrees);
}

// A decimal as the decimal it is: digits (no leading or trailing zeros) times 10^exponent.
Value Decimal(const std::string& digits, long exponent) {
    if (digits.empty()) return Exact(Mp(1), Whole(1));
    Value v;
    if (std::abs(exponent) > kMaxLiteralExponent) {
        v.exact = false;
        v.num = Whole(1);
        (exponent > 0 ? v.over : v.under) = true;
        return v;
    }
    Mp m(mpfr_prec_t(digits.size()) * 10 / 3 + 2);
    mpfr_set_str(m.get(), digits.c_str(), 10, MPFR_RNDN);
    const unsigned long k = static_cast<unsigned long>(std::abs(exponent));
    Mp ten(mpfr_prec_t(k) * 7 / 3 + 2); // 10^k = 5^k 2^k
    mpfr_ui_pow_ui(ten.get(), 10, k, MPFR_RNDN);
    if (exponent < 0) return Exact(Shrunk(m), Shrunk(ten));
    Mp n(1);
    ExactProduct(m, ten, n); // within kMaxExactBits for 200 digits and kMaxLiteralExponent
    return Exact(std::move(n), Whole(1));
}

enum class Why {
    kNone,
    kNotANumber,
    kDividesByZero,
    kNegativeRoot,
    kNotFinite,
    kTooClose,
    kNotWhole,
    kPowerTooLarge,
    kTooDeep,
};

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    // The whole text as one sum: kNone and value set, or why not.
    Why Read(Value& value) {
        if (!Sum(value)) return syntax_ == Why::kNone ? Why::kNotANumber : syntax_;
        SkipSpaces();
        if (i_ != s_.size()) return Why::kNotANumber;
        return sense_;
    }

private:
    // A text that is no expression (or nests too deeply) stops the reading; one that means
    // nothing (1/0) reads on with 1 in place, so that a half-typed text is still "not a number".
    bool Fail(Why why) {
        if (syntax_ == Why::kNone) syntax_ = why;
        return false;
    }
    void Senseless(Why why, Value& v) {
        if (sense_ == Why::kNone) sense_ = why;
        v = One();
    }
    bool Enter() {
        if (++depth_ > kExpressionMaxDepth) return Fail(Why::kTooDeep);
        return true;
    }

    void SkipSpaces() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t'))
            ++i_;
    }
    bool Eat(std::string_view token) {
        SkipSpaces();
        if (s_.substr(i_, token.size()) != token) return false;
        i_ += token.size();
        return true;
    }
    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // A name in any case, not the start of a longer one.
    bool EatName(std::string_view name) {
        SkipSpaces();
        if (s_.size() - i_ < name.size()) return false;
        for (std::size_t k = 0; k < name.size(); ++k)
            if ((s_[i_ + k] | 0x20) != name[k]) return false;
        if (i_ + name.size() < s_.size() && IsLetter(s_[i_ + name.size()])) return false;
        i_ += name.size();
        return true;
    }
    bool EatMinus() { return Eat("-") || Eat("\u2212"); }
    void EatDegrees() {
        if (angles_ > 0) Eat("\u00b0");
    }

    bool Sum(Value& v) {
        if (!Product(v)) return false;
        for (;;) {
            bool minus = false;
            if (EatMinus())
                minus = true;
            else if (!Eat("+"))
                return true;
            Value term;
            if (!Product(term)) return false;
            v = Add(v, term, minus);
        }
    }

    bool Product(Value& v) {
        if (!Signed(v)) return false;
        for (;;) {
            bool divide = false;
            if (Eat("/") || Eat("\u00f7"))
                divide = true;
            else if (!(Eat("*") || Eat("\u00d7") || Eat("\u00b7") || Eat("\u22c5")))
                return true;
            Value factor;
            if (!Signed(factor)) return false;
            if (!divide) {
                v = Multiply(v, factor);
            } else if (!factor.num.IsZero()) {
                v = Divide(v, factor);
            } else if (factor.under) {
                // By a value too close to 0 for MPFR's exponents: too large for them.
                v.exact = false;
                v.num = Whole(1);
                v.over = true;
            } else {
                Senseless(Why::kDividesByZero, v);
            }
        }
    }

    bool Signed(Value& v) {
        bool minus = false;
        if (EatMinus())
            minus = true;
        else if (!Eat("+"))
            return Raised(v);
        if (!Enter() || !Signed(v)) return false;
        --depth_;
        if (minus) v = Negated(std::move(v));
        return true;
    }

    bool Raised(Value& v) {
        if (!Primary(v)) return false;
        if (!Eat("^")) return true;
        Value exponent;
        if (!Enter() || !Signed(exponent)) return false;
        --depth_;
        long k = 0;
        if (const Why why = WholeExponent(exponent, k); why != Why::kNone) {
            Senseless(why, v);
        } else if (k == 0) {
            v = One();
        } else if (!v.num.IsZero()) {
            v = Power(v, k);
        } else if (k < 0) {
            Senseless(Why::kDividesByZero, v);
        }
        return true;
    }

    static Why WholeExponent(const Value& e, long& k) {
        if (e.over || e.under) return Why::kNotWhole;
        Mp q(64);
        const int t = e.exact ? mpfr_div(q.get(), e.num.get(), e.den.get(), MPFR_RNDN)
                              : mpfr_set(q.get(), e.num.get(), MPFR_RNDN);
        if (mpfr_cmpabs_ui(q.get(), kExpressionMaxPower) > 0) return Why::kPowerTooLarge;
        if (t != 0 || !mpfr_integer_p(q.get())) return Why::kNotWhole;
        k = mpfr_get_si(q.get(), MPFR_RNDN);
        return Why::kNone;
    }

    bool Primary(Value& v) {
        SkipSpaces();
        if (i_ < s_.size() && (IsDigit(s_[i_]) || s_[i_] == '.')) {
            if (!Number(v)) return false;
            EatDegrees();
            return true;
        }
        if (Eat("(")) {
            if (!Enter() || !Sum(v) || !Eat(")")) return Fail(Why::kNotANumber);
            --depth_;
            EatDegrees();
            return true;
        }
        if (EatName("pi") || Eat("\u03c0")) {
            v = Pi();
            return true;
        }
        if (EatName("sqrt") || Eat("\u221a")) return Function(std::nullopt, v);
        if (EatName("cos")) return Function(Trig::kCos, v);
        if (EatName("sin")) return Function(Trig::kSin, v);
        if (EatName("tan")) return Function(Trig::kTan, v);
        return Fail(Why::kNotANumber);
    }

    // sqrt (no trig) or a trig function of degrees: of a bracket, or of a signed primary.
    bool Function(std::optional<Trig> trig, Value& v) {
        if (!Enter()) return false;
        if (trig) ++angles_;
        Value a;
        if (Eat("(")) {
            if (!Sum(a) || !Eat(")")) return Fail(Why::kNotANumber);
            EatDegrees();
        } else {
            bool minus = false;
            for (;;) {
                if (EatMinus())
                    minus = !minus;
                else if (!Eat("+"))
                    break;
            }
            if (!Primary(a)) return false;
            if (minus) a = Negated(std::move(a));
        }
        if (trig) --angles_;
        --depth_;
        if (!trig) {
            if (Sign(a) < 0)
                Senseless(Why::kNegativeRoot, v);
            else
                v = Root(a);
        } else if (*trig == Trig::kTan && IsRightAngle(a)) {
            Senseless(Why::kNotFinite, v);
        } else {
            v = OfDegrees(*trig, a);
        }
        return true;
    }

    // Digits with an optional point and an optional exponent ("1.5", ".5", "2e-3").
    bool Number(Value& v) {
        std::string digits;
        long fraction = 0;
        while (i_ < s_.size() && IsDigit(s_[i_]))
            digits += s_[i_++];
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            for (; i_ < s_.size() && IsDigit(s_[i_]); ++fraction)
                digits += s_[i_++];
        }
        if (digits.empty()) return Fail(Why::kNotANumber);
        long exponent = 0;
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            std::size_t j = i_ + 1;
            const bool negative = j < s_.size() && s_[j] == '-';
            if (j < s_.size() && (s_[j] == '-' || s_[j] == '+')) ++j;
            if (j < s_.size() && IsDigit(s_[j])) {
                for (; j < s_.size() && IsDigit(s_[j]); ++j)
                    if (exponent < 100000000L) exponent = exponent * 10 + (s_[j] - '0');
                if (negative) exponent = -exponent;
                i_ = j;
            }
        }
        exponent -= fraction;
        const std::size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos) {
            digits.clear();
        } else {
            const std::size_t last = digits.find_last_not_of('0');
            exponent += long(digits.size() - 1 - last);
            digits = digits.substr(first, last + 1 - first);
        }
        v = Decimal(digits, exponent);
        return true;
    }

    std::string_view s_;
    std::size_t i_ = 0;
    int depth_ = 0;
    int angles_ = 0; // inside the angle of a trig function, where "°" may follow a number
    Why syntax_ = Why::kNone;
    Why sense_ = Why::kNone;
};

// The start of a long text, cut where a UTF-8 character starts.
std::string Start(const std::string& text, std::size_t size) {
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xc0) == 0x80)
        --size;
    return text.substr(0, size) + "\u2026";
}

// Rounded once to the nearest double; the why where it is none.
Why Rounded(const Value& v, double& out) {
    if (v.over) return Why::kNotFinite;
    if (v.under) return Why::kTooClose;
    double d = 0;
    if (v.exact && !v.num.IsZero()) {
        // Rounded to odd two bits past a double, then to nearest: as the exact quotient would.
        Mp q(66);
        MakeOdd(q, mpfr_div(q.get(), v.num.get(), v.den.get(), MPFR_RNDZ));
        d = mpfr_get_d(q.get(), MPFR_RNDN);
    } else {
        d = mpfr_get_d(v.num.get(), MPFR_RNDN);
    }
    if (!std::isfinite(d)) return Why::kNotFinite;
    if (d == 0 && !v.num.IsZero()) return Why::kTooClose;
    out = d;
    return Why::kNone;
}

} // namespace

TRefusal ReadNumberExpression(const std::string& word, double& out) {
    if (word.size() > kExpressionMaxLength)
        return Filled(_("%s is too long for a number (at most %s characters)"),
                      {QuotedText(Start(word, 40)), std::to_string(kExpressionMaxLength)});
    Value value;
    Why why = Parser(word).Read(value);
    if (why == Why::kNone) why = Rounded(value, out);
    const std::string quoted = QuotedText(word);
    switch (why) {
    case Why::kNone:
        return {};
    case Why::kNotANumber:
        return Filled(_("%s is not a number"), {quoted});
    case Why::kDividesByZero:
        return Filled(_("%s divides by zero"), {quoted});
    case Why::kNegativeRoot:
        return Filled(_("%s is the root of a negative number"), {quoted});
    case Why::kNotFinite:
        return Filled(_("%s is not a finite number"), {quoted});
    case Why::kTooClose:
        return Filled(_("%s is too close to 0 to be held (write 0)"), {quoted});
    case Why::kNotWhole:
        return Filled(_("%s raises to a power that is not a whole number"), {quoted});
    case Why::kPowerTooLarge:
        return Filled(_("%s raises to a power beyond %s in size"),
                      {quoted, std::to_string(kExpressionMaxPower)});
    case Why::kTooDeep:
        return Filled(_("%s is nested too deeply (at most %s levels)"),
                      {quoted, std::to_string(kExpressionMaxDepth)});
    }
    return Filled(_("%s is not a number"), {quoted});
}
