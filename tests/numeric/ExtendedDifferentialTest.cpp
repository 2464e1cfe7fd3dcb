// The MPFR emulation against the x87 hardware: every operation the plotting layer uses, on
// operands drawn to sit on the boundaries, must give the same bits and the same fault.
#include "tests/numeric/DifferentialCases.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace differential;

namespace {

using X87 = long double;
using Emu = MpfrExtended;

long double ToLongDouble(const Emu& v) {
    mpfr_t x;
    v.View(x);
    return mpfr_get_ld(x, MPFR_RNDN); // exact: the value already has the x87 format
}

std::int64_t OperationCount() {
    const char* env = std::getenv("LT_DIFFERENTIAL_OPERATIONS");
    return env ? std::atoll(env) : 3'000'000;
}

} // namespace

TEST(ExtendedDifferential, EmulationMatchesTheX87BitForBit) {
    BoundaryDoubles gen(kSeed);
    const std::int64_t count = OperationCount();
    std::int64_t mismatches = 0;
    for (std::int64_t n = 0; n < count; ++n) {
        const Case c = NextCase(gen);
        const Outcome hardware = Apply<X87>(c.op, c.x, c.y);
        const Outcome emulated = Apply<Emu>(c.op, c.x, c.y);
        if (!(hardware == emulated) && ++mismatches <= 10)
            ADD_FAILURE() << c.Text() << ": x87 " << hardware.Text() << ", emulation "
                          << emulated.Text();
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
    struct Pair {
        X87 a, b;
    };
    mpfr_t m;
    for (const Pair c : {Pair{huge, 0x1p500L}, Pair{tiny, 0x1p-60L}, Pair{tiny, 0x1.8p-45L},
                         Pair{tiny, 0x1.fffffffffffffffep-1L}}) {
        // Build the same operands in the emulation from their exact bits.
        auto fromX87 = [&](X87 v) {
            Emu e;
            e.View(m);
            mpfr_set_ld(m, v, MPFR_RNDN);
            e.Capture(m);
            return e;
        };
        const Outcome hw = Observe([&](Outcome& o) { SetValue(o, ext::checked::Mul(c.a, c.b)); });
        const Outcome emu = Observe(
            [&](Outcome& o) { SetValue(o, ext::checked::Mul(fromX87(c.a), fromX87(c.b))); });
        EXPECT_EQ(hw, emu) << std::hexfloat << c.a << " * " << c.b << ": x87 " << hw.Text()
                           << ", emulation " << emu.Text();
    }
}
