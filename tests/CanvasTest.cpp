/*
 * Draws polygons, rectangles, lines and text into small bitmaps and compares the result, pixel by
 * pixel or byte by byte, with values worked out separately or with a second picture made another
 * way. A test sizes a TBitmap, usually whitens it, sets colours on its canvas, draws, and reads
 * the pixels back. Colours stay with the canvas between calls, as does the current position that
 * MoveTo, LineTo and TextOut move. Coordinates far outside the picture, up to the int32 limits,
 * are ordinary input here and must be clipped.
 */
#include "graphics/Canvas.h"

#include "graphics/GlyphFont.h"
#include "graphics/LineRaster.h"
#include "tests/PictureAsserts.h"
#include "tests/RandomCoordinate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

// A pixel is tinted where its centre lies inside the polygon, even-odd, a row's span taking its
// left end and not its right: counted here edge by edge in exact wide products, against the
// canvas's stepped crossings, on small polygons and on ones reaching the int32 limits.
TEST(TintPolygon, TintsExactlyThePixelsWhoseCentresAreInside) {
    // The seed is fixed, so a round named in a failure message comes back on the next run.
    std::mt19937 random(18122026);
    const auto coordinate = [&](bool huge) { return RandomCoordinate(random, huge, -40, 140); };
    constexpr int W = 100, H = 80;
    for (int round = 0; round < 300; ++round) {
        // Corner counts cycle through 3, 4, 5 and 6. The corners are unordered, so an outline may
        // cross itself; even-odd counting still gives a definite answer then.
        std::vector<TPoint> points(std::size_t(3 + round % 4));
        for (TPoint& p : points)
            p = {coordinate(round % 10 == 9), coordinate(round % 10 == 9)};
        TBitmap bitmap;
        bitmap.SetSize(W, H);
        bitmap.FillRect(0, 0, W, H, RGBColor(255, 255, 255));
        bitmap.Canvas()->Brush->Color = RGBColor(0, 0, 0);
        bitmap.Canvas()->TintPolygon(points);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int crossings = 0;
                for (std::size_t i = 0; i < points.size(); ++i) {
                    TPoint p = points[i], q = points[(i + 1) % points.size()];
                    // A horizontal edge covers no row under the half-open rule below.
                    if (p.Y == q.Y) continue;
                    // With p as the upper end, q.Y - p.Y is positive, so multiplying the
                    // comparison below by it keeps its direction.
                    if (p.Y > q.Y) std::swap(p, q);
                    // Taking the upper row and not the lower one counts a shared corner once: of
                    // two edges running from row 0 to 5 and from 5 to 9, row 5 belongs to the
                    // second alone.
                    if (y < p.Y || y >= q.Y) continue;
                    // x is at or right of the crossing: dx (y - y0) <= (x - x0) dy, dy > 0.
                    const wide_portable::TWide along =
                        wide_portable::Product(std::int64_t(q.X) - p.X, y - p.Y);
                    // The differences are widened before subtracting because two int32 values can
                    // lie almost 2^32 apart, and the product of two such differences may not fit
                    // in 64 bits.
                    const wide_portable::TWide here =
                        wide_portable::Product(std::int64_t(x) - p.X, std::int64_t(q.Y) - p.Y);
                    // A crossing exactly at x counts, which gives the span its left end and not
                    // its right. For a square from 0 to 2, x = 0 has one crossing and is tinted,
                    // while x = 2 has two and is not.
                    crossings += !wide_portable::IsNegative(wide_portable::Minus(here, along));
                }
                // Black over white gives (3 * 255 + 0 + 2) / 4 = 191, the quarter step that the
                // next test checks for the other values.
                const TColor expected =
                    crossings % 2 ? RGBColor(191, 191, 191) : RGBColor(255, 255, 255);
                ASSERT_EQ(bitmap.Pixel(x, y), expected)
                    << "round " << round << " at " << x << "," << y;
            }
    }
}

// Each byte moves a quarter of the way, (3 v + t + 2) / 4 rounded down: every byte under every
// brush byte, the short tail of a row as well as its whole chunks.
TEST(TintPolygon, EveryByteMovesAQuarterOfTheWayToTheBrush) {
    // 256 pixels are 768 bytes, enough for i / 3 to run through all 256 values. 37 pixels are 111
    // bytes, an odd count, so a tail is left after chunks of any even size.
    for (const int width : {256, 37}) {
        // By the half-open rule this box covers row 0 and columns 0 to width - 1, the whole
        // picture, so no byte may keep its old value by lying outside.
        const std::vector<TPoint> row = {{0, 0}, {width, 0}, {width, 1}, {0, 1}};
        for (unsigned t = 0; t < 256; ++t) {
            TBitmap bitmap;
            bitmap.SetSize(width, 1);
            // The three bytes of a pixel get the same value, as do those of the brush, so the
            // order of the channels does not matter. Adding t shifts the pattern, so the tail
            // meets different values under different brushes.
            for (std::size_t i = 0; i < bitmap.Bytes().size(); ++i)
                bitmap.Data()[i] = std::uint8_t((i / 3 + t) % 256);
            bitmap.Canvas()->Brush->Color =
                RGBColor(std::uint8_t(t), std::uint8_t(t), std::uint8_t(t));
            bitmap.Canvas()->TintPolygon(row);
            for (std::size_t i = 0; i < bitmap.Bytes().size(); ++i) {
                // The old value is worked out again because tinting has overwritten it. As an
                // example, v = 10 under t = 200 gives (30 + 200 + 2) / 4 = 58.
                const unsigned v = unsigned((i / 3 + t) % 256);
                ASSERT_EQ(bitmap.Bytes()[i], (3 * v + t + 2) / 4) << "v " << v << " t " << t;
            }
        }
    }
}

TEST(Rectangle, FillsWithTheBrushAndOutlinesWithThePenInsideTheBox) {
    TBitmap bitmap;
    MakeWhite(bitmap, 8, 6);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Pen->Color = RGBColor(255, 0, 0);
    canvas.Brush->Color = RGBColor(0, 0, 255);
    canvas.Rectangle(6, 5, 1, 1); // corners in any order
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // The right and bottom sides are excluded: corners 1,1 and 6,5 cover columns 1 to 5
            // and rows 1 to 4, so the outline's far sides lie on column 5 and row 4.
            const bool inside = x >= 1 && x < 6 && y >= 1 && y < 5;
            const bool edge = inside && (x == 1 || x == 5 || y == 1 || y == 4);
            const TColor want = !inside ? clWhite
                                : edge  ? RGBColor(255, 0, 0)
                                        : RGBColor(0, 0, 255);
            EXPECT_EQ(bitmap.Pixel(x, y), want) << x << "," << y;
        }
}

TEST(Rectangle, CoversTheWholePictureIncludingTheLastRowAndColumn) {
    TBitmap bitmap;
    bitmap.SetSize(500, 500);
    TCanvas& canvas = *bitmap.Canvas();
    // Pen and brush share one colour, so outline and inside need no telling apart; a pixel that is
    // not white was missed by both.
    canvas.Pen->Color = canvas.Brush->Color = clWhite;
    canvas.Rectangle(0, 0, 500, 500);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            ASSERT_EQ(bitmap.Pixel(x, y), clWhite) << x << "," << y;
}

TEST(Rectangle, OffThePictureOrEmptyDrawsNothing) {
    TBitmap bitmap;
    MakeWhite(bitmap, 8, 6);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Brush->Color = clBlack;
    // The first box ends left of column 0 and is taller than an int32 can count, the second starts
    // just past the last column, 7, and the third has no width.
    canvas.Rectangle(INT32_MIN, INT32_MIN, -1, INT32_MAX);
    canvas.Rectangle(8, 0, INT32_MAX, 6);
    canvas.Rectangle(3, 3, 3, 5);
    for (const std::string& row : Sketch(bitmap))
        EXPECT_EQ(row, "........");
}

// A picture with no rows or no columns has no pixel to point at: lines of every kind draw nothing
// there (a column's run once pointed into a picture of no rows).
TEST(LineTo, OnAnEmptyPictureDrawsNothing) {
    for (const auto& [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{0, 0}}) {
        TBitmap bitmap;
        bitmap.SetSize(w, h);
        TCanvas& canvas = *bitmap.Canvas();
        // The position is set again for each width because LineTo leaves it at the line's end; the
        // three lines below follow on from one another.
        for (const int width : {1, 2, 3}) {
            canvas.Pen->Width = width;
            canvas.MoveTo(1, 0);
            canvas.LineTo(1, 4); // down a column
            canvas.LineTo(4, 4); // along a row
            canvas.LineTo(0, 0); // slanted
        }
        EXPECT_EQ(bitmap.Width(), w);
        EXPECT_EQ(bitmap.Height(), h);
    }
}

class TextOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeWhite(bitmap, 60, 30);
        canvas.Brush->Color = RGBColor(255, 255, 0);
        canvas.Font->Color = RGBColor(255, 0, 0);
    }
    TBitmap bitmap;
    // Bound through bitmap, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    TCanvas& canvas = *bitmap.Canvas();
};

TEST_F(TextOutTest, DrawsAnOpaqueBoxOfAdvanceWidthByLineHeight) {
    const int width = canvas.TextWidth("-12");
    const int height = canvas.TextHeight();
    ASSERT_GT(width, 10);
    ASSERT_GE(height, 11);
    ASSERT_LE(height, 15);
    canvas.TextOut(5, 4, "-12");
    int ink = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const TColor c = bitmap.Pixel(x, y);
            const bool inBox = x >= 5 && x < 5 + width && y >= 4 && y < 4 + height;
            if (!inBox) {
                EXPECT_EQ(c, clWhite) << x << "," << y;
            } else {
                // Text has no blended edges: a pixel in the box is exactly the brush colour or
                // exactly the font colour.
                EXPECT_TRUE(c == RGBColor(255, 255, 0) || c == RGBColor(255, 0, 0))
                    << x << "," << y;
                ink += c == RGBColor(255, 0, 0);
            }
        }
    // Without this a box filled with the brush alone, with no glyphs in it, would pass.
    EXPECT_GT(ink, 10);
    // The position moves right by the text's width and stays on the same row, so a following text
    // would continue the line.
    EXPECT_EQ(canvas.PenPos().X, 5 + width);
    EXPECT_EQ(canvas.PenPos().Y, 4);
}

TEST_F(TextOutTest, BlanksAreBoxesWithoutInk) {
    canvas.TextOut(0, 0, "    ");
    const int width = canvas.TextWidth("    ");
    EXPECT_GT(width, 0);
    // The box's last pixel has the brush colour and the column after it is untouched, which pins
    // its width to TextWidth exactly.
    EXPECT_EQ(bitmap.Pixel(width - 1, canvas.TextHeight() - 1), RGBColor(255, 255, 0));
    EXPECT_EQ(bitmap.Pixel(width, 0), clWhite);
}

TEST_F(TextOutTest, PartlyOffThePictureIsClippedAndRepeatsAreIdentical) {
    TBitmap whole;
    MakeWhite(whole, 60, 30);
    TCanvas& reference = *whole.Canvas();
    reference.Brush->Color = canvas.Brush->Color;
    reference.Font->Color = canvas.Font->Color;
    reference.TextOut(20, 10, "*10");
    canvas.TextOut(20, 10, "*10");
    canvas.TextOut(20, 10, "*10");
    // These further texts must leave the compared label alone. With a line height of at most 15,
    // the one at row -7 ends above row 10.
    canvas.TextOut(-5, -7, "*10");
    canvas.TextOut(INT32_MAX - 2, 0, "*10");
    EXPECT_EQ(canvas.PenPos().X, INT32_MAX) << "the current position saturates";
    canvas.TextOut(INT32_MIN, INT32_MIN, std::string(1000, 'W'));
    const int width = reference.TextWidth("*10");
    for (int y = 10; y < 10 + reference.TextHeight(); ++y)
        for (int x = 20; x < 20 + width; ++x)
            EXPECT_EQ(bitmap.Pixel(x, y), whole.Pixel(x, y));
}

TEST(TextOut, ARepeatedLabelFollowsTheCurrentColoursAndClipping) {
    auto drawLabels = [](TCanvas& canvas) {
        canvas.Font->Color = RGBColor(0, 0, 255);
        canvas.Brush->Color = RGBColor(0, 255, 0);
        // The places are one inside, one cut at the left, one cut at the top and right, and the
        // first again, so a repeat follows clipped drawings.
        for (auto [x, y] : {std::pair{2, 3}, {-4, 20}, {50, -6}, {2, 3}})
            canvas.TextOut(x, y, "-12");
        canvas.TextOut(-30, 12, std::string(100, '8')); // long texts take the uncached path
    };
    TBitmap primed, fresh;
    MakeWhite(primed, 60, 30);
    MakeWhite(fresh, 60, 30);
    primed.Canvas()->Font->Color = RGBColor(255, 0, 0);
    // Draws the same label in other colours first and then wipes it, so that anything remembered
    // from it would show as a difference from the fresh picture.
    primed.Canvas()->TextOut(20, 10, "-12");
    primed.FillRect(0, 0, 60, 30, clWhite);
    drawLabels(*primed.Canvas());
    drawLabels(*fresh.Canvas());
    EXPECT_EQ(primed.Bytes(), fresh.Bytes());
    // Keeps two equally blank pictures from passing as equal.
    EXPECT_EQ(fresh.Pixel(2, 3), RGBColor(0, 255, 0));
}

TEST(GlyphFont, EveryFaceAndSizeDrawsWithTheBuiltInFace) {
    const TGlyphFont& face = TGlyphFont::BuiltIn();
    EXPECT_STREQ(face.Family(), "DejaVu Sans");
    EXPECT_EQ(face.PointSize(), 8);
    const std::string text = "-12 *10 \x01\xe9";
    TBitmap asDesigned, asked;
    MakeWhite(asDesigned, 80, 20);
    MakeWhite(asked, 80, 20);
    // The name and size asked for must change neither pixels nor measurements. The text's last two
    // bytes lie outside printable ASCII, so they are covered as well.
    asked.Canvas()->Font->Name = "No Such Face At All";
    asked.Canvas()->Font->Size = 20;
    asDesigned.Canvas()->TextOut(1, 2, text);
    asked.Canvas()->TextOut(1, 2, text);
    EXPECT_EQ(asked.Bytes(), asDesigned.Bytes());
    EXPECT_EQ(asked.Canvas()->TextWidth(text), face.TextWidth(text));
    EXPECT_EQ(asked.Canvas()->TextHeight(), face.LineHeight());
    // A character the face lacks still takes room (the missing-glyph box).
    EXPECT_GT(face.Glyph(0x01).advance, 0);
}

TEST(Bitmap, BadSizesRaiseAClearErrorAndKeepThePicture) {
    TBitmap bitmap;
    MakeWhite(bitmap, 4, 3);
    EXPECT_THROW(bitmap.SetSize(-1, 5), EPictureSize);
    EXPECT_THROW(bitmap.SetSize(INT32_MAX, INT32_MAX), EPictureSize);
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(bitmap.Pixel(3, 2), clWhite);
    // A size of 0 by 0 is accepted, unlike the two above, and the calls that follow need only
    // return without failing.
    bitmap.SetSize(0, 0);
    bitmap.Canvas()->MoveTo(-5, -5);
    bitmap.Canvas()->LineTo(5, 5);
    bitmap.Canvas()->TextOut(0, 0, "x");
    bitmap.Canvas()->Rectangle(0, 0, 5, 5);
}

} // namespace

TEST(LineTo, RowsAndColumnsPaintWhatTheWalkPaints) {
    // Runs along a row or a column take a quicker way; they must paint the same pixels, clipped
    // the same, whichever way they go and wherever they start.
    const std::int32_t ends[] = {-2147483647 - 1, -40, -1, 0, 1, 7, 18, 19, 20, 45, 2147483647};
    for (const bool row : {true, false})
        for (const std::int32_t across : {-1, 0, 9, 19, 20})
            for (const std::int32_t a : ends)
                for (const std::int32_t b : ends) {
                    TBitmap quick;
                    quick.SetSize(20, 20);
                    quick.FillRect(0, 0, 20, 20, clWhite);
                    TCanvas& canvas = *quick.Canvas();
                    row ? canvas.MoveTo(a, across) : canvas.MoveTo(across, a);
                    row ? canvas.LineTo(b, across) : canvas.LineTo(across, b);
                    // Starts as white as the canvas: 20 * 20 pixels of three bytes.
                    std::vector<std::uint8_t> walked(quick.Bytes().size(), 255);
                    // The box names its last column and row, 19, not the size 20.
                    const TClipBox box{0, 0, 19, 19};
                    const std::int32_t x0 = row ? a : across, y0 = row ? across : a;
                    const std::int32_t x1 = row ? b : across, y1 = row ? across : b;
                    WalkClippedLine(x0, y0, x1, y1, box, [&](std::int64_t x, std::int64_t y) {
                        // Rows are packed without padding, so pixel 3,2 starts at byte (2 * 20 +
                        // 3) * 3 = 129. Zero bytes match the black pen a new canvas has.
                        std::fill_n(walked.begin() + std::ptrdiff_t((y * 20 + x) * 3), 3, 0);
                    });
                    ASSERT_EQ(quick.Bytes(), walked)
                        << row << ' ' << across << ' ' << a << ' ' << b;
                }
}
