#include "graphics/Canvas.h"

#include "graphics/Bitmap.h"
#include "graphics/GlyphFont.h"
#include "graphics/LineRaster.h"
#include "graphics/TextPainter.h"
#include "graphics/WideInt.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace {

std::int32_t SaturateInt32(std::int64_t v) {
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// Notes every pixel a line from (x0, y0) to (x1, y1) may write with a pen w wide (each pixel's
// block reaching w - 1 up and to the left): a piece of the line at a time, the box of
// its ends grown by the pen and two pixels of rounding. Only the part along the picture is walked.
void NoteLineWrites(TBitmap& bitmap, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                    std::int64_t y1, std::int64_t w) {
    if (!bitmap.Noting()) return;
    const bool alongX = std::abs(x1 - x0) >= std::abs(y1 - y0);
    const std::int64_t m0 = alongX ? x0 : y0, m1 = alongX ? x1 : y1;
    const std::int64_t n0 = alongX ? y0 : x0, n1 = alongX ? y1 : x1;
    const std::int64_t size = alongX ? bitmap.Width() : bitmap.Height();
    const std::int64_t lo = std::max(std::min(m0, m1), -w);
    const std::int64_t hi = std::min(std::max(m0, m1), size + w);
    if (lo > hi) return;
    // At most 1 across for 1 along, so the minor coordinate stays within int64 without a clamp.
    const double slope = m1 == m0 ? 0 : double(n1 - n0) / double(m1 - m0);
    const auto minorAt = [&](std::int64_t m) {
        return std::int64_t(double(n0) + double(m - m0) * slope);
    };
    // Pieces along which the line crosses about a tile's height: a shallow line's are long.
    const double steep = std::abs(slope);
    const std::int64_t piece =
        steep * double(hi - lo + 1) <= TBitmap::kTile
            ? hi - lo + 1
            : TBitmap::kTile * std::max<std::int64_t>(1, std::int64_t(1 / steep));
    // Each piece from one end to the next's start: the minor coordinate worked out once an end.
    std::int64_t a = lo, na = minorAt(a);
    while (a <= hi) {
        const std::int64_t next = std::min<std::int64_t>(a + piece, hi + 1);
        const std::int64_t nNext = minorAt(next);
        const std::int64_t from = std::min(na, nNext), to = std::max(na, nNext);
        // Truncated, each end is within a pixel of the exact place; the walk's pixel within
        // half a pixel of that.
        if (alongX)
            bitmap.NoteWrite(a - w, from - 2 - w, next, to + 3);
        else
            bitmap.NoteWrite(from - 2 - w, a - w, to + 3, next);
        a = next;
        na = nNext;
    }
}

} // namespace

TCanvas::TCanvas(TBitmap& bitmap) : bitmap_(bitmap), labels_(std::make_unique<TLabelCache>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const TPoint from = penPos_;
    penPos_ = {x, y};
    const std::int64_t w = std::max(pen_.Width, 1);
    const std::int64_t width = bitmap_.Width();
    const std::int64_t height = bitmap_.Height();
    // An empty picture has no pixels to walk, nor a row to point into.
    if (width <= 0 || height <= 0) return;
    // A pixel of the thin line still shows while some of its block is on the picture.
    const TClipBox box{0, 0, width - 1 + (w - 1), height - 1 + (w - 1)};
    const std::uint8_t rgb[3] = {RedOf(pen_.Color), GreenOf(pen_.Color), BlueOf(pen_.Color)};
    // Held here: stores through a byte pointer would otherwise make the compiler read the
    // bitmap's fields again for every pixel.
    std::uint8_t* const pixels = bitmap_.DataNotedByWriter();
    const std::size_t stride = bitmap_.RowBytes();
    const auto put = [pixels, stride, r = rgb[0], g = rgb[1], b = rgb[2]](std::int64_t px,
                                                                          std::int64_t py) {
        std::uint8_t* at = pixels + std::size_t(py) * stride + std::size_t(px) * 3;
        at[0] = r;
        at[1] = g;
        at[2] = b;
    };
    if (w == 1 && (from.Y == y || from.X == x) && !(from.X == x && from.Y == y)) {
        // Along a row or a column the walk is a run from the start up to the end, which is left
        // out: the same pixels, without stepping.
        const bool row = from.Y == y;
        const std::int64_t start = row ? from.X : from.Y, end = row ? x : y;
        const std::int64_t across = row ? y : x;
        const std::int64_t lo =
            std::max<std::int64_t>(std::min(start, end < start ? end + 1 : start), 0);
        const std::int64_t hi = std::min<std::int64_t>(
            std::max(start, end > start ? end - 1 : start), (row ? width : height) - 1);
        if (across < 0 || across >= (row ? height : width)) return;
        if (row) {
            // One run of a row: a grey one across the picture is a single memset.
            if (lo <= hi) bitmap_.FillRect(lo, across, hi + 1, across + 1, pen_.Color);
        } else {
            // Down a column, a row's bytes at a time.
            bitmap_.NoteWrite(across, lo, across + 1, hi + 1);
            std::uint8_t* at = pixels + std::size_t(lo) * stride + std::size_t(across) * 3;
            std::uint16_t red_green;
            std::memcpy(&red_green, rgb, 2);
            const std::ptrdiff_t ahead = std::ptrdiff_t(line_raster_detail::kStepsAhead * stride);
            for (std::int64_t i = lo; i <= hi; ++i, at += stride) {
                line_raster_detail::WillWrite(at, ahead);
                std::memcpy(at, &red_green, 2);
                at[2] = rgb[2];
            }
        }
    } else if (w == 1) {
        NoteLineWrites(bitmap_, from.X, from.Y, x, y, w);
        PaintClippedLine(from.X, from.Y, x, y, box, pixels, std::ptrdiff_t(stride), rgb);
    } else if (w == 2) {
        NoteLineWrites(bitmap_, from.X, from.Y, x, y, w);
        WalkClippedLine(from.X, from.Y, x, y, box, [&](std::int64_t px, std::int64_t py) {
            for (std::int64_t by = py - 1; by <= py; ++by) {
                if (by < 0 || by >= height) continue;
                if (px - 1 >= 0) put(px - 1, by);
                if (px < width) put(px, by);
            }
        });
    } else {
        WalkClippedLine(from.X, from.Y, x, y, box, [&](std::int64_t px, std::int64_t py) {
            bitmap_.FillRect(px - w + 1, py - w + 1, px + 1, py + 1, pen_.Color);
        });
    }
}

void TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom) return;
    const std::int64_t w = std::max(pen_.Width, 1);
    bitmap_.FillRect(left, top, right, bottom, brush_.Color);
    bitmap_.FillRect(left, top, right, std::min(top + w, bottom), pen_.Color);
    bitmap_.FillRect(left, std::max(bottom - w, top), right, bottom, pen_.Color);
    bitmap_.FillRect(left, top, std::min(left + w, right), bottom, pen_.Color);
    bitmap_.FillRect(std::max(right - w, left), top, right, bottom, pen_.Color);
}

std::int32_t TCanvas::TextWidth(const std::string& text) {
    return SaturateInt32(TGlyphFont::BuiltIn().TextWidth(text));
}

std::int32_t TCanvas::TextHeight() {
    return TGlyphFont::BuiltIn().LineHeight();
}

void TCanvas::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
    const TGlyphFont& font = TGlyphFont::BuiltIn();
    penPos_ = {SaturateInt32(std::int64_t(x) + font.TextWidth(text)), y};
    bitmap_.NoteWrite(x, y, std::int64_t(x) + font.TextWidth(text),
                      std::int64_t(y) + font.LineHeight());
    const TPixelSurface surface{bitmap_.DataNotedByWriter(), bitmap_.RowBytes(), bitmap_.Width(),
                                bitmap_.Height()};
    labels_->Paint(surface, x, y, text, font, brush_.Color, font_.Color);
}

namespace {

// Whole pixels, a multiple of 3 bytes, and long enough for the compiler to step many at once.
constexpr std::size_t kTintChunk = 48;

// (3 v + t + 2) / 4 rounded down, as two averages of bytes, the first rounded down and the
// second up: the same for every pair of bytes, in steps the compiler makes many at once.
inline std::uint8_t QuarterWay(unsigned v, unsigned t) {
    return std::uint8_t((v + ((v + t) >> 1) + 1) >> 1);
}

// Each byte a quarter of the way to its pattern's byte: (3 v + t + 2) / 4, rounded down.
void TintBytes(std::uint8_t* bytes, std::size_t count,
               const std::array<std::uint8_t, kTintChunk>& pattern) {
    std::size_t at = 0;
    for (; at + kTintChunk <= count; at += kTintChunk)
        for (std::size_t i = 0; i < kTintChunk; ++i)
            bytes[at + i] = QuarterWay(bytes[at + i], pattern[i]);
    // The rest, shorter than a chunk: tinted as a whole chunk in a copy, so that it too is
    // stepped many bytes at once, and only its own bytes put back.
    const std::size_t rest = count - at;
    if (rest == 0) return;
    std::array<std::uint8_t, kTintChunk> tail{};
    std::memcpy(tail.data(), bytes + at, rest);
    for (std::size_t i = 0; i < kTintChunk; ++i)
        tail[i] = QuarterWay(tail[i], pattern[i]);
    std::memcpy(bytes + at, tail.data(), rest);
}

} // namespace

void TCanvas::TintPolygon(std::span<const TPoint> points) {
    if (points.size() < 3) return;
    std::int64_t top = points[0].Y, bottom = points[0].Y;
    for (const TPoint& p : points) {
        top = std::min<std::int64_t>(top, p.Y);
        bottom = std::max<std::int64_t>(bottom, p.Y);
    }
    top = std::max<std::int64_t>(top, 0);
    bottom = std::min<std::int64_t>(bottom, std::int64_t(bitmap_.Height()) - 1);
    const std::int64_t width = bitmap_.Width();
    const std::uint8_t target[3] = {RedOf(brush_.Color), GreenOf(brush_.Color),
                                    BlueOf(brush_.Color)};
    std::array<std::uint8_t, kTintChunk> pattern;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = target[i % 3];
    // Each edge's crossing of a row is the first pixel column at or right of where it crosses,
    // exactly: x + ceil(dx (y - y0) / dy), found by division at the first row and then stepped
    // row by row by quotient and remainder, so that no row divides.
    struct TEdge {
        std::int64_t first, end; // the rows it crosses: first <= y < end
        std::int64_t x;          // the crossing at the current row
        std::int64_t rest;       // x's ceiling is rest / dy short of the exact crossing
        std::int64_t dy, stepX, stepRest;
    };
    // A few corners, as the overlays' fills have, on the stack; more on the heap.
    constexpr std::size_t kFew = 16;
    std::array<TEdge, kFew> fewEdges;
    std::array<std::int64_t, kFew> fewCrossings;
    std::vector<TEdge> manyEdges;
    std::vector<std::int64_t> manyCrossings;
    if (points.size() > kFew) {
        manyEdges.resize(points.size());
        manyCrossings.resize(points.size());
    }
    TEdge* const edges = points.size() > kFew ? manyEdges.data() : fewEdges.data();
    std::int64_t* const crossings =
        points.size() > kFew ? manyCrossings.data() : fewCrossings.data();
    std::size_t edgeCount = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        TPoint p = points[i], q = points[(i + 1) % points.size()];
        if (p.Y == q.Y) continue;
        if (p.Y > q.Y) std::swap(p, q);
        const std::int64_t first = std::max<std::int64_t>(p.Y, top), end = q.Y;
        if (first >= end || first > bottom) continue;
        const std::int64_t dy = std::int64_t(q.Y) - p.Y, dx = std::int64_t(q.X) - p.X;
        const wide::TWide along = wide::Product(dx, first - p.Y);
        const std::int64_t n = line_raster_detail::CeilQuotient(along, dy);
        const std::int64_t rest = wide::Low(wide::Minus(wide::Product(n, dy), along));
        std::int64_t stepX = dx / dy, stepRest = dx % dy;
        if (stepRest < 0) {
            stepX -= 1;
            stepRest += dy;
        }
        edges[edgeCount++] = {first, end, p.X + n, rest, dy, stepX, stepRest};
    }
    std::int64_t bandTop = top, bandLeft = width, bandRight = 0;
    for (std::int64_t y = top; y <= bottom; ++y) {
        std::size_t crossingCount = 0;
        for (std::size_t k = 0; k < edgeCount; ++k) {
            TEdge& e = edges[k];
            if (y < e.first || y >= e.end) continue;
            crossings[crossingCount++] = e.x;
            // One row on: the exact crossing moves by dx / dy = stepX + stepRest / dy.
            e.x += e.stepX;
            e.rest -= e.stepRest;
            if (e.rest < 0) {
                e.rest += e.dy;
                e.x += 1;
            }
        }
        // A convex polygon, as the overlays' fills are, crosses each row twice.
        if (crossingCount == 2) {
            if (crossings[1] < crossings[0]) std::swap(crossings[0], crossings[1]);
        } else {
            std::sort(crossings, crossings + crossingCount);
        }
        std::uint8_t* row = bitmap_.DataNotedByWriter() + std::size_t(y) * bitmap_.RowBytes();
        for (std::size_t i = 0; i + 1 < crossingCount; i += 2) {
            const std::int64_t from = std::max<std::int64_t>(crossings[i], 0);
            const std::int64_t to = std::min(crossings[i + 1], width);
            if (from >= to) continue;
            TintBytes(row + from * 3, std::size_t(to - from) * 3, pattern);
            bandLeft = std::min(bandLeft, from);
            bandRight = std::max(bandRight, to);
        }
        // Noted a band of tiles' rows at a time, over the columns tinted in it.
        if (y == bottom || (y + 1) % TBitmap::kTile == 0) {
            if (bandLeft < bandRight) bitmap_.NoteWrite(bandLeft, bandTop, bandRight, y + 1);
            bandLeft = width;
            bandRight = 0;
            bandTop = y + 1;
        }
    }
}
