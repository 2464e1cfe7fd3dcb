// The MPFR emulation against the x87 hardware: every operation the plotting layer uses, on
// operands drawn to sit on the boundaries, must give the same bits and the same fault.
#include "MpfrExtended.h"
#include "X87Extended.h"
// After the primitives it is written over.
#include "CheckedExtended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace {

using X87 = long double;
using Emu = MpfrExtended;

long double ToLongDouble(const Emu& v) {
    mpfr_t x;
    v.View(x);
    return mpfr_get_ld(x, MPFR_RNDN); // exact: the value already has the x87 format
}

std::string Hex(double d) {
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

// What one call gave: the fault raised, or the value (as an x87 bit pattern or an integer).
struct Outcome {
    int fault = -1;
    bool nan = false;
    unsigned char bits[10] = {};
    std::int64_t integer = 0;

    bool operator==(const Outcome& o) const {
        return fault == o.fault && nan == o.nan && integer == o.integer &&
               (nan || std::memcmp(bits, o.bits, sizeof bits) == 0);
    }
    std::string Text() const {
        if (fault >= 0) return "fault " + std::to_string(fault);
        if (nan) return "NaN";
        long double v;
        std::memcpy(&v, bits, sizeof bits);
        std::ostringstream s;
        s << std::hexfloat << v << " / " << integer;
        return s.str();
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

void SetValue(Outcome& o, long double v) {
    o.nan = std::isnan(v);
    std::memcpy(o.bits, &v, sizeof o.bits);
}

enum Operation { kMul, kAdd, kSub, kDiv, kLess, kStore, kRound, kOperations };
const char* kOperationNames[] = {"Mul", "Add", "Sub", "Div", "Less", "Store", "RoundToInt32"};

template <class E> Outcome Apply(Operation op, const Operand& x, const Operand& y) {
    auto value = [](const E& v) {
        if constexpr (std::is_same_v<E, Emu>)
            return ToLongDouble(v);
        else
            return v;
    };
    return Observe([&](Outcome& o) {
        const E a = x.Make<E>();
        const E b = y.Make<E>();
        switch (op) {
        case kMul:
            SetValue(o, value(ext::checked::Mul(a, b)));
            break;
        case kAdd:
            SetValue(o, value(ext::checked::Add(a, b)));
            break;
        case kSub:
            SetValue(o, value(ext::checked::Sub(a, b)));
            break;
        case kDiv:
            SetValue(o, value(ext::checked::Div(a, b)));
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

// Doubles that sit where rounding and faults are decided.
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
        case 2: // few significant bits, so that products and sums land on exact ties
            return Signed(std::ldexp(double(rng_() >> (24 + Pick(40))) + 1, int(Pick(121)) - 60));
        case 3: // around the int32 edges and the halves next to them
            return Signed(std::ldexp(double(Pick(8)), -1) +
                          (Pick(2) ? 2147483647.0 : 4294967295.0) - 1.5);
        case 4: // huge or tiny, subnormals included
            return Signed(
                std::ldexp(Unit(), Pick(2) ? 1000 + int(Pick(25)) : -1080 + int(Pick(60))));
        case 5:
            return Signed(std::ldexp(Unit(), int(Pick(81)) - 40));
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
        if (Pick(2)) b *= 1 + std::ldexp(double(Pick(16)) - 8, -int(Pick(12)) - 1);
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

std::int64_t OperationCount() {
    const char* env = std::getenv("LT_DIFFERENTIAL_OPERATIONS");
    return env ? std::atoll(env) : 3'000'000;
}

} // namespace

TEST(ExtendedDifferential, EmulationMatchesTheX87BitForBit) {
    BoundaryDoubles gen(20261214);
    const std::int64_t count = OperationCount();
    std::int64_t mismatches = 0;
    for (std::int64_t n = 0; n < count; ++n) {
        const Operation op = Operation(gen.Pick(kOperations));
        Operand x = gen.NextOperand();
        Operand y = gen.NextOperand();
        if (gen.Pick(3) == 0) y = Operand{Operand::Plain, gen.Partner(x.a), 0};
        const Outcome hardware = Apply<X87>(op, x, y);
        const Outcome emulated = Apply<Emu>(op, x, y);
        if (!(hardware == emulated) && ++mismatches <= 10) {
            ADD_FAILURE() << "ext::checked::" << kOperationNames[op] << "(" << x.Text()
                          << (op == kStore || op == kRound ? "" : ", " + y.Text()) << "): x87 "
                          << hardware.Text() << ", emulation " << emulated.Text();
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << count << " operations";
    std::printf("%lld operations, %lld mismatches\n", (long long)count, (long long)mismatches);
}

TEST(ExtendedDifferential, DecadeFactorAndItsChainMatch) {
    EXPECT_EQ(ToLongDouble(extraw::Tenth<Emu>()), 0.1L);
    double hw = 1e30, emu = 1e30;
    for (int k = 30; k > -330; --k) {
        hw = ext::checked::Store(ext::checked::Mul(X87(hw), extraw::Tenth<X87>()));
        emu = ext::checked::Store(ext::checked::Mul(Emu(emu), extraw::Tenth<Emu>()));
        ASSERT_EQ(hw, emu) << "after " << 30 - k + 1 << " decades";
    }
}

TEST(ExtendedDifferential, ResultsBeyondTheExtendedRangeOverflowAndUnderflowOnce) {
    // Operands only reach these through chained extended values.
    const X87 huge = 0x1p16000L, tiny = 0x1p-16400L;
    struct Case {
        X87 a, b;
    };
    mpfr_t m;
    for (const Case c : {Case{huge, 0x1p500L}, Case{tiny, 0x1p-60L}, Case{tiny, 0x1.8p-45L},
                         Case{tiny, 0x1.fffffffffffffffep-1L}}) {
        // Build the same operands in the emulation from their exact bits.
        auto fromX87 = [&](X87 v) {
            Emu e;
            e.View(m);
            mpfr_set_ld(m, v, MPFR_RNDN);
            e.Capture(m);
            return e;
        };
        const Outcome hw = Observe([&](Outcome& o) { SetValue(o, ext::checked::Mul(c.a, c.b)); });
        const Outcome emu = Observe([&](Outcome& o) {
            SetValue(o, ToLongDouble(ext::checked::Mul(fromX87(c.a), fromX87(c.b))));
        });
        EXPECT_EQ(hw, emu) << std::hexfloat << c.a << " * " << c.b << ": x87 " << hw.Text()
                           << ", emulation " << emu.Text();
    }
}
