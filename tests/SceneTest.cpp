/*
 * Presses Draw on a headless program and checks the drawn scene pixel by pixel: triangle vertices,
 * axes, tick marks, labels and the places that must stay white. The expected positions are written
 * out as constants, and the label boxes are compared with a second bitmap on which the same texts
 * are drawn. Because a press leaves the pen at 2, the second press paints wider axes than the
 * first, and later ones add nothing; the width probes tell these states apart. Digests then pin
 * the whole picture after none, one and two presses.
 */
#include "app/ScenePicture.h"
#include "tests/HeadlessProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr TColor kRed = RGBColor(255, 0, 0);
constexpr TColor kTeal = RGBColor(0, 160, 160);
constexpr TColor kPurple = RGBColor(160, 0, 160);

// The window is 11 units wide on 500 columns with x = 0 at 90.9, so index 7 falls at 90.9 + 7 *
// 45.45 = 409.09, column 409.
const int kXTicks[] = {45, 91, 136, 182, 227, 273, 318, 364, 409}; // indices -1 .. 7
// Rows count downwards, 500 / 14 = 35.71 to a unit from y = 0 at 464.29: index 11 falls at 71.43,
// row 71.
const int kYTicks[] = {500, 464, 429, 393, 357, 321, 286, 250, 214, 179, 143, 107, 71}; // -1 .. 11

struct Label {
    // The point passed to TextOut, from which the text's box runs right and down.
    int x, y;
    std::string text;
};

// Where every text of the two axes goes, in drawing order.
std::vector<Label> SceneLabels() {
    std::vector<Label> labels;
    // An x label starts 3 columns right of its mark and 5 rows below the axis on row 464.
    for (int i = 0; i < 9; ++i)
        labels.push_back({kXTicks[i] + 3, 469, std::to_string(i - 1)});
    labels.push_back({460, 469, "*10"});
    labels.push_back({480, 465, "0"});
    for (int i = 0; i < 13; ++i)
        labels.push_back({66, kYTicks[i] - 15, std::to_string(i - 1)});
    // The blanks and the next text share one place, so their order decides what ends on top.
    labels.push_back({96, 10, "    "});
    labels.push_back({96, 10, "*10"});
    labels.push_back({116, 3, "0"});
    return labels;
}

// The triangles are drawn last and may cross anything.
bool IsOr(const TBitmap& p, int x, int y, TColor want) {
    // Triangle colours pass anywhere, so a pixel under a triangle says nothing about what was
    // drawn before it.
    const TColor c = p.Pixel(x, y);
    return c == want || c == kTeal || c == kPurple;
}

class SceneTest : public ::testing::Test {
protected:
    // Must stay above the picture, since members are initialised in order and the reference is
    // taken from the program.
    HeadlessProgram program;
    TBitmap& picture = program.Picture();

    void ExpectSceneAfterAnyPress() {
        SCOPED_TRACE("scene");
        // Vertices.
        for (auto [x, y] : {std::pair{91, 464}, {273, 429}, {136, 321}})
            EXPECT_EQ(picture.Pixel(x, y), kTeal) << x << "," << y;
        // These are A1, B1 and C1 on the screen: (5, 6) goes to 90.9 + 5 * 45.45 = 318.2 and 464.3
        // - 6 * 35.71 = 250.
        for (auto [x, y] : {std::pair{318, 250}, {0, 321}, {409, 0}})
            EXPECT_EQ(picture.Pixel(x, y), kPurple) << x << "," << y;
        // Axis lines: the x axis over every column, the y axis up to but not including row 0.
        for (int x = 0; x < 500; ++x)
            EXPECT_TRUE(IsOr(picture, x, 464, kRed)) << x;
        for (int y = 1; y < 500; ++y)
            EXPECT_TRUE(IsOr(picture, 91, y, kRed)) << y;
        // Tick marks.
        for (int X : kXTicks)
            for (int y = 461; y <= 466; ++y)
                EXPECT_TRUE(IsOr(picture, X, y, kRed)) << X << "," << y;
        for (int Yt : kYTicks) {
            if (Yt >= 500) continue; // just below the picture
            for (int x = 88; x <= 93; ++x)
                EXPECT_TRUE(IsOr(picture, x, Yt, kRed)) << x << "," << Yt;
        }
        // Labels and notes: each box holds exactly its text, in red on white.
        TBitmap reference;
        // The reference has no axes, so the comparison needs label boxes clear of them: the x
        // labels, for one, start at row 469, below the last mark row, 466.
        reference.SetSize(500, 500);
        TCanvas& canvas = *reference.Canvas();
        // The pen draws the rectangle's outline and the brush fills it, so both must be white.
        canvas.Brush->Color = canvas.Pen->Color = clWhite;
        canvas.Rectangle(0, 0, 500, 500);
        canvas.Font->Color = kRed;
        // All texts are drawn before any box is compared, so a neighbour reaching into a box is in
        // the reference too.
        for (const Label& l : SceneLabels())
            canvas.TextOut(l.x, l.y, l.text);
        for (const Label& l : SceneLabels()) {
            const int w = canvas.TextWidth(l.text), h = canvas.TextHeight();
            // The lowest y label starts at row 485, so its box may run past the picture and is cut
            // at 500.
            for (int y = l.y; y < std::min(l.y + h, 500); ++y)
                for (int x = l.x; x < std::min(l.x + w, 500); ++x)
                    ASSERT_TRUE(IsOr(picture, x, y, reference.Pixel(x, y)))
                        << "label \"" << l.text << "\" at " << x << "," << y;
        }
        // Nothing stands where a tick "-2" or "8" on x, or "12" on y, would be.
        for (int y : {461, 462, 465, 466}) {
            EXPECT_EQ(picture.Pixel(0, y), clWhite);
            EXPECT_EQ(picture.Pixel(455, y), clWhite);
        }
        for (int x : {88, 89, 92, 93})
            EXPECT_EQ(picture.Pixel(x, 36), clWhite);
        const int h = canvas.TextHeight();
        auto expectBlank = [&](int x0, int y0, int x1, int y1) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    EXPECT_EQ(picture.Pixel(x, y), clWhite) << x << "," << y;
        };
        expectBlank(3, 469, 3 + canvas.TextWidth("-2"), 469 + h);
        // A label "8" would start at 455 + 3 = 458. The blank runs from the end of "7", which
        // starts at 409 + 3 = 412, up to "*10" at 460.
        expectBlank(412 + canvas.TextWidth("7"), 469, 460, 469 + h);
        expectBlank(66, 21, 66 + canvas.TextWidth("12"), 21 + h);
    }
};

TEST_F(SceneTest, BeforeAnyPressThePictureIsWhite) {
    ASSERT_EQ(picture.Width(), 500);
    ASSERT_EQ(picture.Height(), 500);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            ASSERT_EQ(picture.Pixel(x, y), clWhite);
}

// Pixels that only the second press paints: with the pen left at 2, each pixel of an axis or a
// tick mark paints the 2 x 2 block whose bottom-right pixel it is.
struct WidthProbe {
    const char* what;
    // The ranges keep clear of pixels that the first press already paints: columns 100 to 129, for
    // instance, lie between the marks at 91 and 136.
    int x0, x1, y0, y1; // inclusive
    TColor afterFirst, afterSecond;
};
const WidthProbe kWidthProbes[] = {
    {"the row above the x axis", 100, 129, 463, 463, clWhite, kRed},
    {"the row below the x axis", 100, 129, 465, 465, clWhite, clWhite},
    {"the column left of the y axis", 90, 90, 108, 142, clWhite, kRed},
    {"the y axis' end pixel's block on row 0", 91, 91, 0, 0, clWhite, kRed},
    {"the x axis' first block on row 463", 0, 0, 463, 463, clWhite, kRed},
    {"left of the x tick at column 45", 44, 44, 460, 463, clWhite, kRed},
    {"left of the x tick at column 45, below the axis", 44, 44, 465, 466, clWhite, kRed},
    {"above the y tick at row 71", 87, 87, 70, 71, clWhite, kRed},
};

void ExpectWidthProbes(const TBitmap& picture, int presses) {
    for (const WidthProbe& p : kWidthProbes)
        for (int y = p.y0; y <= p.y1; ++y)
            for (int x = p.x0; x <= p.x1; ++x)
                EXPECT_EQ(picture.Pixel(x, y), presses == 1 ? p.afterFirst : p.afterSecond)
                    << p.what << " at " << x << "," << y << " after " << presses << " presses";
}

TEST_F(SceneTest, FirstPressDrawsAxesOnePixelWide) {
    program.PressDraw();
    EXPECT_TRUE(program.backend.reports.empty());
    ExpectSceneAfterAnyPress();
    ExpectWidthProbes(picture, 1);
    EXPECT_EQ(Draw2D->Image1->Canvas()->Pen->Width, 2) << "the scene leaves the pen at 2";
}

TEST_F(SceneTest, SecondPressDrawsAxesTwoPixelsWideOverTheFirst) {
    program.PressDraw(2);
    ExpectSceneAfterAnyPress();
    ExpectWidthProbes(picture, 2);
}

// The pen is at 2 from the first press on, so the third to fifth presses paint the same pixels as
// the second.
TEST_F(SceneTest, LaterPressesChangeNothingMore) {
    program.PressDraw(2);
    const std::vector<std::uint8_t> second = picture.Bytes();
    program.PressDraw(3);
    EXPECT_EQ(picture.Bytes(), second);
}

// The whole picture, glyphs included, pinned by a digest: the face is built into the program, so
// the picture may not change with the machine, the CPU or the fonts installed.
std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // The product wraps modulo 2^64, which unsigned arithmetic defines and the hash relies on.
    for (std::uint8_t b : bytes)
        hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

TEST_F(SceneTest, WholePictureIsTheSameEverywhere) {
    const struct {
        // Presses in total since start-up, so the rows must stay in rising order; the loop makes
        // only the difference, 0, 1 and 1.
        int presses;
        std::uint64_t digest;
    } cases[] = {
        {0, 0xbf97f622be396535ull}, {1, 0x3679b216860404deull}, {2, 0x0627a2ae6f3682a6ull}};
    int done = 0;
    for (const auto& c : cases) {
        program.PressDraw(c.presses - done);
        done = c.presses;
        EXPECT_EQ(Fnv1a(picture.Bytes()), c.digest)
            << "after " << c.presses << " presses: 0x" << std::hex << Fnv1a(picture.Bytes());
    }
}

TEST_F(SceneTest, SceneDataStaysInTheDrawingWindow) {
    program.PressDraw();
    EXPECT_EQ(Draw2D->A1, (TVector3{5, 6, 1}));
    EXPECT_EQ(Draw2D->B1, (TVector3{-2, 4, 1}));
    EXPECT_EQ(Draw2D->C1, (TVector3{7, 13, 1}));
    EXPECT_EQ(Draw2D->XMax, 9);
    EXPECT_EQ(Draw2D->YMin, -1);
    // Red and Green still hold the values of kPurple, the colour of the second triangle.
    EXPECT_EQ(Draw2D->Red, 160);
    EXPECT_EQ(Draw2D->Green, 0);
    // The row of y = 0 before rounding: 13 * 500 / 14.
    EXPECT_EQ(Draw2D->ShiftY, 464.2857142857143);
}

} // namespace
