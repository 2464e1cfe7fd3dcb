#pragma once
// The cases that prove extended arithmetic the same everywhere: operands drawn to sit where
// rounding and faults are decided, what one checked operation gave, encoded the same on every
// target (the x87's ten bytes), and its line in the table an x87 build writes for the others.
// Compiles with the x87 type (LT_TEST_X87), the MPFR emulation (LT_TEST_MPFR), or both.
#if LT_TEST_MPFR
#include "numeric/MpfrExtended.h"
#endif
#if LT_TEST_X87
#include "numeric/X87Extended.h"
#endif
// After the primitives it is written over.
#include "numeric/CheckedExtended.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>

namespace differential {

using X87Bits = std::array<std::uint8_t, 10>;

// An x87 extended value's bytes (little-endian: significand, then sign and biased exponent),
// from its parts: the sign, the 64-bit significand with its integer bit, the unbiased exponent.
inline X87Bits EncodeX87(bool negative, std::uint64_t significand, int exponent) {
    X87Bits bits{};
    int biased = exponent + 16383;
    if (significand == 0) {
        biased = 0;
    } else if (biased <= 0) { // subnormal: exact, the value has the format already
        significand >>= 1 - biased;
        biased = 0;
    }
    for (int i = 0; i < 8; ++i)
        bits[std::size_t(i)] = std::uint8_t(significand >> (8 * i));
    bits[8] = std::uint8_t(biased);
    bits[9] = std::uint8_t((biased >> 8) | (negative ? 0x80 : 0));
    return bits;
}

#if LT_TEST_X87
inline X87Bits Bits(long double v) {
    static_assert(std::numeric_limits<long double>::digits == 64, "the x87 format");
    X87Bits bits;
    std::memcpy(bits.data(), &v, bits.size());
    return bits;
}
#endif
#if LT_TEST_MPFR
inline X87Bits Bits(const MpfrExtended& v) {
    if (v.Kind() == MPFR_INF_KIND) return EncodeX87(v.Negative(), 1ull << 63, 16384);
    if (v.Kind() != MPFR_REGULAR_KIND) return EncodeX87(v.Negative(), 0, 0);
    mpfr_t x;
    v.View(x);
    // The limbs, least significant first, hold the 64 significand bits whatever their width.
    const auto* limbs = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(x));
    constexpr int kLimbBits = int(sizeof(mp_limb_t) * 8);
    std::uint64_t significand = 0;
    for (int i = 0; i * kLimbBits < 64; ++i)
        significand |= std::uint64_t(limbs[i]) << (i * kLimbBits);
    // mpfr's significand is in [0.5, 1): one less than the x87's exponent.
    return EncodeX87(v.Negative(), significand, int(mpfr_custom_get_exp(x)) - 1);
}
#endif
// A double result, in the same encoding.
inline X87Bits Bits(double d) {
#if LT_TEST_X87
    return Bits((long double)d);
#else
    return Bits(MpfrExtended(d));
#endif
}

inline std::string Hex(double d) {
    std::ostringstream s;
    s << std::hexfloat << d;
    return std::isnan(d) ? "NAN" : std::isinf(d) ? (d > 0 ? "INFINITY" : "-INFINITY") : s.str();
}

// An operand is a double, or the extended result of one operation on two doubles, as the
// layer's intermediate values are.
struct Operand {
    enum Kind { Plain, Product, Sum, Quotient } kind = Plain;
    double a = 0, b = 0;

    template <class E> E Make() const {
        switch (kind) {
        case Product:
            return extraw::Mul(E(a), E(b));
        case Sum:
            return extraw::Add(E(a), E(b));
        case Quotient:
            return extraw::Div(E(a), E(b));
        case Plain:
            break;
        }
        return E(a);
    }

    std::string Text() const {
        static const char* names[] = {"", "extraw::Mul", "extraw::Add", "extraw::Div"};
        if (kind == Plain) return "E(" + Hex(a) + ")";
        return std::string(names[kind]) + "(E(" + Hex(a) + "), E(" + Hex(b) + "))";
    }
};

// What one call gave: the fault raised, or the value (as x87 bits or an integer).
struct Outcome {
    int fault = -1;
    bool nan = false;
    X87Bits bits{};
    std::int64_t integer = 0;

    bool operator==(const Outcome& o) const {
        return fault == o.fault && nan == o.nan && integer == o.integer && (nan || bits == o.bits);
    }
    std::string Text() const {
        if (fault >= 0) return "fault " + std::to_string(fault);
        if (nan) return "NaN";
        char hex[21];
        for (int i = 0; i < 10; ++i)
            std::snprintf(hex + 2 * i, 3, "%02x", bits[std::size_t(9 - i)]);
        return std::string("0x") + hex + " / " + std::to_string(integer);
    }
    // One line of the table: fault, NaN, the bits (most significant byte first), integer.
    std::string Line() const {
        std::string hex;
        for (int i = 9; i >= 0; --i) {
            char b[3];
            std::snprintf(b, sizeof b, "%02x", bits[std::size_t(i)]);
            hex += b;
        }
        return std::to_string(fault) + " " + (nan ? "1" : "0") + " " + hex + " " +
               std::to_string(integer);
    }
    static bool Parse(const std::string& line, Outcome& o) {
        std::istringstream in(line);
        std::string hex;
        int nan = 0;
        long long integer = 0;
        if (!(in >> o.fault >> nan >> hex >> integer) || hex.size() != 20) return false;
        o.nan = nan != 0;
        o.integer = integer;
        for (int i = 0; i < 10; ++i)
            o.bits[std::size_t(9 - i)] =
                std::uint8_t(std::stoi(hex.substr(2 * std::size_t(i), 2), nullptr, 16));
        return true;
    }
};

template <class F> Outcome Observe(F f) {
    Outcome o;
    try {
        f(o);
    } catch (const EFloatFault& fault) {
        o = Outcome{};
        o.fault = int(fault.Kind());
    }
    return o;
}

template <class E> void SetValue(Outcome& o, const E& v) {
    o.nan = extraw::IsNan(v);
    o.bits = Bits(v);
}
inline void SetValue(Outcome& o, double v) {
    o.nan = std::isnan(v);
    o.bits = Bits(v);
}

enum Operation { kMul, kAdd, kSub, kDiv, kLess, kStore, kRound, kOperations };
inline constexpr const char* kOperationNames[] = {"Mul",  "Add",   "Sub",         "Div",
                                                  "Less", "Store", "RoundToInt32"};

template <class E> Outcome Apply(Operation op, const Operand& x, const Operand& y) {
    return Observe([&](Outcome& o) {
        const E a = x.Make<E>();
        const E b = y.Make<E>();
        switch (op) {
        case kMul:
            SetValue(o, ext::checked::Mul(a, b));
            break;
        case kAdd:
            SetValue(o, ext::checked::Add(a, b));
            break;
        case kSub:
            SetValue(o, ext::checked::Sub(a, b));
            break;
        case kDiv:
            SetValue(o, ext::checked::Div(a, b));
            break;
        case kLess:
            o.integer = ext::checked::Less(a, b);
            break;
        case kStore:
            SetValue(o, ext::checked::Store(a));
            break;
        case kRound:
            o.integer = ext::checked::RoundToInt32(a);
            break;
        case kOperations:
            break;
        }
    });
}

// Doubles that sit where rounding and faults are decided. Each draw is a statement of its own:
// the order in which a call's arguments are evaluated differs between compilers, and every target
// must draw the same sequence.
class BoundaryDoubles {
public:
    explicit BoundaryDoubles(std::uint64_t seed) : rng_(seed) {}

    double Next() {
        switch (Pick(8)) {
        case 0: { // any bit pattern: NaNs, infinities, subnormals included
            const std::uint64_t bits = rng_();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            return d;
        }
        case 1:
            return Special();
        case 2: { // few significant bits, so that products and sums land on exact ties
            const double bits = double(rng_() >> (24 + Pick(40))) + 1;
            return Signed(std::ldexp(bits, int(Pick(121)) - 60));
        }
        case 3: { // around the int32 edges and the halves next to them
            const double halves = std::ldexp(double(Pick(8)), -1);
            return Signed(halves + (Pick(2) ? 2147483647.0 : 4294967295.0) - 1.5);
        }
        case 4: { // huge or tiny, subnormals included
            const double unit = Unit();
            return Signed(std::ldexp(unit, Pick(2) ? 1000 + int(Pick(25)) : -1080 + int(Pick(60))));
        }
        case 5: {
            const double unit = Unit();
            return Signed(std::ldexp(unit, int(Pick(81)) - 40));
        }
        case 6:
            return Signed(double(Pick(2000)) / 4);
        default:
            return Signed(std::ldexp(1.0, int(Pick(2100)) - 1074));
        }
    }

    // A partner that makes the sum or quotient of a and b a near-tie at 64 or 53 bits.
    double Partner(double a) {
        const int shift = Pick(2) ? 64 + int(Pick(3)) - 1 : 53 + int(Pick(3)) - 1;
        double b = std::ldexp(a, -shift);
        if (Pick(2)) {
            const double nudge = double(Pick(16)) - 8;
            b *= 1 + std::ldexp(nudge, -int(Pick(12)) - 1);
        }
        return Pick(2) ? b : -b;
    }

    Operand NextOperand() {
        Operand o;
        o.kind = Pick(2) ? Operand::Plain : Operand::Kind(Pick(3) + 1);
        o.a = Next();
        o.b = Pick(3) ? Next() : Partner(o.a);
        return o;
    }

    std::uint32_t Pick(std::uint32_t n) { return std::uint32_t(rng_() % n); }

private:
    double Unit() { return 1 + std::ldexp(double(rng_() >> 11), -53); }
    double Signed(double d) { return Pick(2) ? d : -d; }
    double Special() {
        static const double table[] = {0.0,
                                       -0.0,
                                       INFINITY,
                                       -INFINITY,
                                       NAN,
                                       std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::min(),
                                       std::numeric_limits<double>::denorm_min(),
                                       2147483647.5,
                                       2147483648.0,
                                       -2147483648.5,
                                       -2147483649.0,
                                       4294967296.0,
                                       0.5,
                                       1.5,
                                       2.5,
                                       0.1,
                                       1e30,
                                       4.0,
                                       1e-320};
        return table[Pick(sizeof table / sizeof *table)];
    }
    std::mt19937_64 rng_;
};

// The operation sequence every target draws the same from the same seed.
struct Case {
    Operation op;
    Operand x, y;
    std::string Text() const {
        return std::string("ext::checked::") + kOperationNames[op] + "(" + x.Text() +
               (op == kStore || op == kRound ? "" : ", " + y.Text()) + ")";
    }
};
constexpr std::uint64_t kSeed = 20261214;
inline Case NextCase(BoundaryDoubles& gen) {
    Case c;
    c.op = Operation(gen.Pick(kOperations));
    c.x = gen.NextOperand();
    c.y = gen.NextOperand();
    if (gen.Pick(3) == 0) c.y = Operand{Operand::Plain, gen.Partner(c.x.a), 0};
    return c;
}

} // namespace differential
