#include "graphics/LineRaster.h"

#include "graphics/Canvas.h"
#include "tests/PictureAsserts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <utility>

namespace {

using Pixel = std::pair<std::int64_t, std::int64_t>;

std::vector<std::string> DrawOn8x6(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                   std::int32_t y1, int penWidth = 1) {
    TBitmap bitmap;
    MakeWhite(bitmap, 8, 6);
    bitmap.Canvas()->Pen->Width = penWidth;
    bitmap.Canvas()->MoveTo(x0, y0);
    bitmap.Canvas()->LineTo(x1, y1);
    return Sketch(bitmap);
}

TEST(LineTo, ExactPixelsWithTiesToUpperAndLeft) {
    // x-major, dy/dx = 1/2: the ties at odd steps go to the upper pixel.
    EXPECT_EQ(DrawOn8x6(0, 0, 6, 3), (std::vector<std::string>{
                                         "##......",
                                         "..##....",
                                         "....##..",
                                         "........",
                                         "........",
                                         "........",
                                     }));
    // The same line walked backwards covers the same pixels, less its own end pixel.
    EXPECT_EQ(DrawOn8x6(6, 3, 0, 0), (std::vector<std::string>{
                                         ".#......",
                                         "..##....",
                                         "....##..",
                                         "......#.",
                                         "........",
                                         "........",
                                     }));
    // y-major, dx/dy = 1/2: ties go to the left pixel.
    EXPECT_EQ(DrawOn8x6(1, 0, 3, 4), (std::vector<std::string>{
                                         ".#......",
                                         ".#......",
                                         "..#.....",
                                         "..#.....",
                                         "........",
                                         "........",
                                     }));
}

TEST(LineTo, ZeroLengthDrawsNothingAndMovesThePen) {
    TBitmap bitmap;
    MakeWhite(bitmap, 8, 6);
    TCanvas& canvas = *bitmap.Canvas();
    for (int width : {1, 2}) {
        canvas.Pen->Width = width;
        canvas.MoveTo(3, 3);
        canvas.LineTo(3, 3);
    }
    EXPECT_EQ(Sketch(bitmap), DrawOn8x6(0, 0, 0, 0));
    canvas.LineTo(5, 4);
    EXPECT_EQ(canvas.PenPos().X, 5);
    EXPECT_EQ(canvas.PenPos().Y, 4);
}

TEST(LineTo, WidthTwoPaintsTheBlockAboveAndLeftOfEachPixel) {
    EXPECT_EQ(DrawOn8x6(1, 2, 5, 2, 2), (std::vector<std::string>{
                                            "........",
                                            "#####...",
                                            "#####...",
                                            "........",
                                            "........",
                                            "........",
                                        }));
    // A line just right of the picture still shows the left column of its blocks.
    EXPECT_EQ(DrawOn8x6(8, 6, 8, 0, 2), (std::vector<std::string>{
                                            ".......#",
                                            ".......#",
                                            ".......#",
                                            ".......#",
                                            ".......#",
                                            ".......#",
                                        }));
}

#if defined(__SIZEOF_INT128__)
// The reference needs exact 128-bit integers, which 32-bit targets' compilers lack; the portable
// steps those targets draw with are proven against __int128 below, on the others.

// The reference: every step of the unclipped line, with the nearest pixel worked out on its own
// by floor division, ties to the smaller coordinate.
std::int64_t FloorDiv(__int128 num, __int128 den) {
    __int128 q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0))) --q;
    return std::int64_t(q);
}

Pixel ReferencePixel(std::int64_t x0, std::int64_t y0, std::int64_t dx, std::int64_t dy,
                     std::int64_t s) {
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    if (adx >= ady) {
        const std::int64_t n = FloorDiv(__int128(2) * s * dy + adx - 1, __int128(2) * adx);
        return {x0 + (dx > 0 ? s : -s), y0 + n};
    }
    const std::int64_t m = FloorDiv(__int128(2) * s * dx + ady - 1, __int128(2) * ady);
    return {x0 + m, y0 + (dy > 0 ? s : -s)};
}

// Brute force over the box for long lines: a pixel is on the line when its major coordinate
// gives a step in range and the reference puts the line there.
std::set<Pixel> ReferenceInBox(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                               const TClipBox& box) {
    std::set<Pixel> out;
    const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const std::int64_t steps = std::max(adx, ady);
    if (steps <= 4096) {
        for (std::int64_t s = 0; s < steps; ++s) {
            const Pixel p = ReferencePixel(x0, y0, dx, dy, s);
            if (p.first >= box.left && p.first <= box.right && p.second >= box.top &&
                p.second <= box.bottom)
                out.insert(p);
        }
        return out;
    }
    const bool xMajor = adx >= ady;
    for (std::int64_t major = xMajor ? box.left : box.top;
         major <= (xMajor ? box.right : box.bottom); ++major) {
        const std::int64_t origin = xMajor ? x0 : y0;
        const std::int64_t s = (xMajor ? dx : dy) > 0 ? major - origin : origin - major;
        if (s < 0 || s >= steps) continue;
        const Pixel p = ReferencePixel(x0, y0, dx, dy, s);
        if (p.first >= box.left && p.first <= box.right && p.second >= box.top &&
            p.second <= box.bottom)
            out.insert(p);
    }
    return out;
}

// The reference picture: each pixel of the unclipped walk paints the pen-sized block whose
// bottom-right pixel it is.
std::vector<std::uint8_t> ReferencePicture(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                           std::int32_t y1, int pen) {
    TBitmap bitmap;
    MakeWhite(bitmap, 16, 12);
    const TClipBox reach{0, 0, 15 + pen - 1, 11 + pen - 1};
    for (const Pixel& p : ReferenceInBox(x0, y0, x1, y1, reach))
        bitmap.FillRect(p.first - pen + 1, p.second - pen + 1, p.first + 1, p.second + 1, clBlack);
    return bitmap.Bytes();
}

// Draws one line through the canvas and compares it with the reference; a failure prints the
// call that reproduces it.
void CheckLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, int pen) {
    TBitmap bitmap;
    MakeWhite(bitmap, 16, 12);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Pen->Width = pen;
    canvas.Pen->Color = clBlack;
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
    ASSERT_TRUE(bitmap.Bytes() == ReferencePicture(x0, y0, x1, y1, pen))
        << "reproduce with: CheckLine(" << x0 << ", " << y0 << ", " << x1 << ", " << y1 << ", "
        << pen << ");";
}

TEST(LineDifferential, KnownHardLines) {
    for (int pen : {1, 2}) {
        CheckLine(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, pen);
        CheckLine(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN, pen);
        CheckLine(INT32_MIN, 5, INT32_MAX, 6, pen);
        CheckLine(-7, INT32_MIN, 9, INT32_MAX, pen);
        CheckLine(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, pen);
        CheckLine(-3, -3, 40, 2, pen);
        CheckLine(7, 20, 7, -20, pen);
        CheckLine(16, 12, 16, 12, pen);
    }
}

TEST(LineDifferential, HundredThousandRandomLinesMatchTheUnclippedWalk) {
    std::mt19937_64 random(20261214);
    auto coordinate = [&](int scale) -> std::int32_t {
        switch (scale) {
        case 0: // near the picture
            return std::int32_t(std::int64_t(random() % 41) - 12);
        case 1: // a few thousand pixels away
            return std::int32_t(std::int64_t(random() % 8001) - 4000);
        default: // anywhere in int32, so lengths reach 2^32
            return std::int32_t(std::uint32_t(random()));
        }
    };
    for (int i = 0; i < 100000; ++i) {
        const int scale = i % 3;
        // One end often near the picture, so that long lines still cross it.
        const std::int32_t x0 = coordinate(scale), y0 = coordinate(scale);
        const std::int32_t x1 = coordinate(i % 5 == 0 ? 0 : scale);
        const std::int32_t y1 = coordinate(i % 5 == 0 ? 0 : scale);
        CheckLine(x0, y0, x1, y1, 1 + i % 2);
        if (HasFatalFailure()) return;
    }
}
#endif

} // namespace

#if defined(__SIZEOF_INT128__)
namespace {

// The portable 128-bit steps (what 32-bit targets use) against the compiler's __int128.
__int128 AsInt128(wide_portable::TWide v) {
    return __int128((unsigned __int128)std::uint64_t(v.hi) << 64 | v.lo);
}

TEST(WideInt, PortableStepsMatchInt128) {
    std::mt19937_64 random(20261214);
    auto operand = [&](int bits) {
        const std::int64_t limit = std::int64_t(1) << bits;
        return std::int64_t(random() % std::uint64_t(2 * limit + 1)) - limit;
    };
    for (int i = 0; i < 200000; ++i) {
        const int bits = 1 + int(random() % 61);
        const std::int64_t a = operand(bits), b = operand(1 + int(random() % 61)),
                           c = operand(bits);
        const wide_portable::TWide product = wide_portable::Product(a, b);
        ASSERT_TRUE(AsInt128(product) == __int128(a) * b) << a << " * " << b;
        const wide_portable::TWide num = wide_portable::Minus(product, wide_portable::FromInt64(c));
        const __int128 exact = __int128(a) * b - c;
        ASSERT_TRUE(AsInt128(num) == exact) << a << " * " << b << " - " << c;
        ASSERT_EQ(wide_portable::FitsNarrow(num), wide::FitsNarrow(exact));
        ASSERT_EQ(wide_portable::Low(num), std::int64_t(exact));
        // A divisor that keeps the quotient within int64.
        const __int128 magnitude = exact < 0 ? -exact : exact;
        std::int64_t den = std::int64_t(random() % (std::uint64_t(1) << (1 + random() % 62))) + 1;
        if (magnitude / den >= (__int128(1) << 62)) den = std::int64_t(magnitude >> 61) + 1;
        if (den <= 0) continue;
        ASSERT_EQ(wide_portable::CeilDiv(num, den), wide::CeilDiv(exact, den))
            << "ceil((" << a << " * " << b << " - " << c << ") / " << den << ")";
    }
}

} // namespace
#endif
