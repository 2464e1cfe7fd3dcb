// This build's extended arithmetic against the table an x87 build wrote: on a target whose own
// arithmetic differs (the MPFR emulation in wasm) or whose start-up differs (Windows), every
// operation must give the same bits and the same fault.
#include "numeric/Extended.h"

#include "tests/numeric/DifferentialCases.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace differential;

namespace {

// Given on the command line: the test runs where the environment may not be passed on.
std::string tablePath = "differential-table.txt";

} // namespace

TEST(ExtendedTable, EveryOperationMatchesTheX87Table) {
    std::ifstream table(tablePath);
    ASSERT_TRUE(table) << "cannot read " << tablePath;
    BoundaryDoubles gen(kSeed);
    long long count = 0, mismatches = 0;
    std::string line;
    while (std::getline(table, line)) {
        Outcome expected;
        ASSERT_TRUE(Outcome::Parse(line, expected)) << "line " << count + 1 << ": " << line;
        const Case c = NextCase(gen);
        const Outcome got = Apply<Extended>(c.op, c.x, c.y);
        if (!(got == expected) && ++mismatches <= 10)
            ADD_FAILURE() << c.Text() << ": x87 " << expected.Text() << ", this build "
                          << got.Text();
        ++count;
    }
    EXPECT_GT(count, 0);
    EXPECT_EQ(mismatches, 0) << "of " << count << " operations";
    std::printf("%lld operations, %lld mismatches\n", count, mismatches);
}

TEST(ExtendedTable, DecadeFactorIsTheNearestToATenth) {
    // 0x3ffb cccccccccccccccd: the x87 value of 0.1L, rounded to nearest.
    Outcome tenth;
    tenth.bits = Bits(ext::Tenth());
    EXPECT_EQ(tenth.Line(), "-1 0 3ffbcccccccccccccccd 0");
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) tablePath = argv[1];
    return RUN_ALL_TESTS();
}
