/*
 * Checks two promises about pictures byte by byte. The first test takes a checkpoint of a white
 * bitmap, makes one random write and compares every pixel with a copy taken before, asking the
 * tile notes about each pixel that differs. The second puts a layer on a picture, changes the
 * picture, puts the layer again and expects the bytes of a put on a bitmap the layer has not met.
 */
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/PixelLayer.h"
#include "tests/PictureAsserts.h"
#include "tests/RandomCoordinate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Both tests share this size, and the offsets below count three bytes a pixel with no gap between
// rows.
constexpr int W = 100, H = 80;

// Every pixel a write changes lies in a tile the picture notes as written: lines of each pen
// width at random and to the int32 limits, text, tints, boxes and rows.
TEST(WriteNotes, EveryChangedPixelIsInANotedTile) {
    // The fixed seed repeats the draws from run to run of one build. Another compiler may test
    // other points, as it may evaluate the coordinate calls of one argument list in another order.
    std::mt19937 random(19122026);
    const auto coordinate = [&](bool huge) { return RandomCoordinate(random, huge, -30, 130); };
    const std::function<void(TBitmap&, int)> writes[] = {
        [&](TBitmap& b, int round) {
            // The moduli mix the cases: round 4 has only a huge start, round 6 only a huge end,
            // and round 34 both, with a pen 3 wide.
            b.Canvas()->Pen->Width = 1 + round % 4;
            b.Canvas()->MoveTo(coordinate(round % 5 == 4), coordinate(round % 5 == 4));
            b.Canvas()->LineTo(coordinate(round % 7 == 6), coordinate(round % 7 == 6));
        },
        [&](TBitmap& b, int round) { // along a row or a column
            b.Canvas()->Pen->Width = 1 + round % 2;
            const std::int32_t x = coordinate(false), y = coordinate(false);
            b.Canvas()->MoveTo(x, y);
            // Odd rounds draw a column with a pen 2 wide, even rounds a row with a pen 1 wide.
            if (round % 2)
                b.Canvas()->LineTo(x, coordinate(round % 3 == 2));
            else
                b.Canvas()->LineTo(coordinate(round % 3 == 2), y);
        },
        [&](TBitmap& b, int) {
            b.Canvas()->TextOut(coordinate(false), coordinate(false), "det = -3 \xb7 e1");
        },
        [&](TBitmap& b, int round) {
            const std::vector<TPoint> points = {{coordinate(round % 9 == 8), coordinate(false)},
                                                {coordinate(false), coordinate(false)},
                                                {coordinate(false), coordinate(round % 9 == 8)}};
            b.Canvas()->TintPolygon(points);
        },
        [&](TBitmap& b, int) {
            b.Canvas()->Rectangle(coordinate(false), coordinate(false), coordinate(false),
                                  coordinate(false));
        },
        [&](TBitmap& b, int) {
            const int y = std::uniform_int_distribution<int>(0, H - 1)(random);
            // Flipping the lowest bit changes the byte whatever it held, so each round has a
            // changed pixel to look for.
            b.Row(y)[std::uniform_int_distribution<int>(0, W - 1)(random) * 3] ^= 1;
        },
        [&](TBitmap& b, int) { b.Data()[(W * H - 1) * 3] ^= 1; },
    };
    for (std::size_t kind = 0; kind < std::size(writes); ++kind)
        for (int round = 0; round < 200; ++round) {
            // A new bitmap each round, since a write over marks of the same colour would change
            // nothing and so test nothing.
            TBitmap bitmap;
            MakeWhite(bitmap, W, H);
            bitmap.Canvas()->Pen->Color = RGBColor(1, 2, 3);
            bitmap.Canvas()->Brush->Color = RGBColor(0, 0, 0);
            // Taken after the white fill and the pens but before the write: an earlier checkpoint
            // would let the fill's own notes answer for tiles the write missed.
            const TBitmap::TCheckpoint since = bitmap.Checkpoint();
            const std::vector<std::uint8_t> before = bitmap.Bytes();
            writes[kind](bitmap, round);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    // The last pixel, 99, 79, starts at (79 * 100 + 99) * 3 = 23997.
                    const std::size_t at = (std::size_t(y) * W + std::size_t(x)) * 3;
                    const bool changed = before[at] != bitmap.Bytes()[at] ||
                                         before[at + 1] != bitmap.Bytes()[at + 1] ||
                                         before[at + 2] != bitmap.Bytes()[at + 2];
                    const std::size_t tile =
                        std::size_t(y / TBitmap::kTile) * std::size_t(bitmap.TilesAcross()) +
                        std::size_t(x / TBitmap::kTile);
                    // Checked one way only: a tile noted without a changed pixel passes, a changed
                    // pixel in a tile not noted fails.
                    ASSERT_TRUE(!changed || bitmap.TileWrittenSince(tile, since))
                        << "write " << kind << ", round " << round << ", pixel " << x << ", " << y;
                }
        }
}

// A layer put again over a picture written on since gives the bytes of putting all of it: on the
// picture it was put on, after writes, after another layer's put, and on a second picture.
TEST(PixelLayer, PutAgainGivesWhatPuttingAllOfItGives) {
    TBitmap marks;
    MakeWhite(marks, W, H);
    marks.FillRect(0, 0, W, H, clBlack);
    TCanvas& pen = *marks.Canvas();
    pen.Pen->Color = clWhite;
    for (int x = 3; x < W; x += 9) {
        pen.MoveTo(x, 0);
        pen.LineTo(x + 40, H);
    }
    pen.MoveTo(0, 37);
    pen.LineTo(W, 37);
    TPixelLayer layer, other;
    layer.Reset(W, H);
    ASSERT_TRUE(layer.Add(marks, RGBColor(220, 220, 220)));
    // Blacked again so that the second Add is given the one diagonal alone, without the first
    // marks.
    marks.FillRect(0, 0, W, H, clBlack);
    pen.MoveTo(W, 0);
    pen.LineTo(0, H);
    ASSERT_TRUE(layer.Add(marks, RGBColor(200, 100, 200)));
    // The same diagonal in another colour, so putting this layer writes over pixels of the first.
    other.Reset(W, H);
    ASSERT_TRUE(other.Add(marks, RGBColor(0, 0, 255)));

    const std::function<void(TBitmap&)> between[] = {
        [](TBitmap&) {},
        [](TBitmap& b) {
            b.Canvas()->Pen->Color = RGBColor(255, 0, 0);
            b.Canvas()->Pen->Width = 2;
            b.Canvas()->MoveTo(-5, 70);
            b.Canvas()->LineTo(120, 10);
            b.Canvas()->TextOut(30, 30, "A1");
        },
        [](TBitmap& b) { b.FillRect(0, 0, W, H, clWhite); },
        [&](TBitmap& b) { other.PutOn(b); },
    };
    TBitmap picture;
    MakeWhite(picture, W, H);
    // The picture is not reset between rounds, so each change lands on what the rounds before
    // left.
    for (std::size_t k = 0; k < std::size(between); ++k) {
        layer.PutOn(picture);
        between[k](picture);
        // A picture the layer was never put on: all of it is put.
        TBitmap whole;
        MakeWhite(whole, W, H);
        // Copied before the second put, so both puts start from the same bytes; MakeWhite has
        // already given the copy its size.
        std::copy(picture.Bytes().begin(), picture.Bytes().end(), whole.Data());
        layer.PutOn(picture);
        layer.PutOn(whole);
        EXPECT_TRUE(picture.Bytes() == whole.Bytes()) << "between " << k;
    }
    // Another picture, checked since a write over the layer's pixels, is no picture the layer
    // knows.
    layer.PutOn(picture);
    TBitmap second;
    MakeWhite(second, W, H);
    second.Checkpoint();
    layer.PutOn(second);
    TBitmap whole;
    MakeWhite(whole, W, H);
    layer.PutOn(whole);
    EXPECT_TRUE(second.Bytes() == whole.Bytes());
}

} // namespace
