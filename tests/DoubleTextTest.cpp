// The number texts used where the standard library has no floating-point to_chars/from_chars
// (the web build's) are proven against the standard forms here.
#include "app/scene/DoubleText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#if defined(__cpp_lib_to_chars)
namespace {

// Plain to_chars gives the shortest text that still reads back as the same double. It writes no
// terminating zero, so the string is built from the buffer's start and the returned end. The
// longest such text, as "-2.2250738585072014e-308", has 24 characters and fits in 32.
std::string StandardText(double v) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

} // namespace

TEST(DoubleText, ShortestTextIsTheStandardOnesEverywhere) {
    // Chosen around the choice of notation: the shorter form wins and a tie goes to plain digits.
    // So 0.001 stays "0.001" (five characters, as has "1e-03"), but 0.0001 becomes "1e-04" and
    // 100000 becomes "1e+05".
    const double table[] = {0.0,
                            -0.0,
                            1,
                            -1,
                            0.1,
                            0.5,
                            5,
                            10,
                            100000,
                            1e5,
                            1e15,
                            1e16,
                            1e17,
                            1e21,
                            1e22,
                            123456789012,
                            0.001,
                            0.0001,
                            1.5e-5,
                            1e-7,
                            1e-300,
                            -2.5e-310,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            1.0 / 3,
                            2.0 / 3,
                            12.5,
                            -1234.5678,
                            9007199254740993.0,
                            4.35,
                            0.3,
                            1e23,
                            5e-324};
    for (double v : table)
        EXPECT_EQ(PortableShortestText(v), StandardText(v)) << std::hexfloat << v;
    // The fixed seed gives the same numbers in every run, so a failure can be repeated.
    std::mt19937_64 rng(14);
    for (int i = 0; i < 50000; ++i) {
        // Random bits rather than a random value: all exponents turn up, subnormals and both signs
        // included.
        const std::uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isnan(v)) continue;
        // Also numbers as people type them: few digits, around the switch to exponents.
        const double typed = std::ldexp(double(rng() % 100000), int(rng() % 120) - 60);
        ASSERT_EQ(PortableShortestText(v), StandardText(v)) << std::hexfloat << v;
        ASSERT_EQ(PortableShortestText(typed), StandardText(typed)) << std::hexfloat << typed;
    }
}

TEST(DoubleText, ParseDoubleReadsAndRefusesAsTheStandardOne) {
    const char* table[] = {"0",       "-0",     "1.5",    ".5",        "5.",    "1e5",
                           "1E-5",    "1e",     "1e+",    "2e+3x",     "-",     "+1",
                           " 1",      "0x1p3",  "inf",    "-Infinity", "nan",   "NaN",
                           "1e400",   "-1e400", "1e-400", "abc",       "",      ".",
                           "12.34.5", "1,5",    "0.1",    "4.9e-324",  "1e-320"};
    for (const char* text : table) {
        const char* last = text + std::strlen(text);
        double mine = 7, standard = 7;
        const auto a = PortableParseDouble(text, last, mine);
        const auto b = std::from_chars(text, last, standard);
        // Where reading stops matters as much as the value: "2e+3x" ends at offset 4, "1e" at 1
        // because the lone e is no exponent, and "+1" is refused at 0.
        EXPECT_EQ(a.ptr - text, b.ptr - text) << '"' << text << '"';
        EXPECT_EQ(int(a.ec), int(b.ec)) << '"' << text << '"';
        // from_chars leaves the value alone when it fails, so values are compared only after a
        // success. NaN equals nothing, itself included, and is left to the two checks above.
        if (b.ec == std::errc() && !std::isnan(standard)) {
            EXPECT_EQ(mine, standard) << '"' << text << '"';
        }
    }
}
#endif
