// The overlays, worked out in doubles (no library functions but sqrt, which is correctly rounded,
// so every target gets the same bits) and clipped to the world window before they are mapped to
// pixels: whatever M or the window, only what shows is drawn, and nothing leaves the doubles.
#include "plot/Overlays.h"

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/CanvasState.h"
#include "graphics/PixelLayer.h"
#include "numeric/Extended.h"
#include "plot/AxisTicks.h"
#include "plot/WordPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TV2 {
    double x, y;
};
TV2 operator+(TV2 a, TV2 b) {
    return {a.x + b.x, a.y + b.y};
}
TV2 operator-(TV2 a, TV2 b) {
    return {a.x - b.x, a.y - b.y};
}
TV2 operator*(double k, TV2 a) {
    return {k * a.x, k * a.y};
}
double Cross(TV2 a, TV2 b) {
    return a.x * b.y - a.y * b.x;
}
bool Finite(TV2 a) {
    return std::isfinite(a.x) && std::isfinite(a.y);
}
bool IsZero(TV2 a) {
    return a.x == 0 && a.y == 0;
}
// The very same double, sign of zero included.
bool SameBits(double a, double b) {
    std::uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}
TV2 Flat(const TVector3& p) {
    return {p.x, p.y};
}

constexpr TRGB kGridGrey{220, 220, 220};
constexpr TRGB kAreaGrey{150, 150, 150};
constexpr TRGB kBasisGrey{80, 80, 80};
constexpr TRGB kImageColour{160, 0, 160};
constexpr TRGB kTriangleColour{0, 160, 160};
constexpr TRGB kWordsColour{110, 0, 110};
constexpr TRGB kEigenColour{210, 105, 0};

TColor ColorOf(TRGB c) {
    return RGBColor(c.red, c.green, c.blue);
}

// The picture's map p -> p A + b.
struct TAffine {
    TV2 origin; // b, the origin's image
    TV2 row1;   // where (1, 0) goes, less b
    TV2 row2;   // where (0, 1) goes, less b
    explicit TAffine(const TMatrix3& M)
        : origin{M[2][0], M[2][1]}, row1{M[0][0], M[0][1]}, row2{M[1][0], M[1][1]} {}
    TV2 operator()(TV2 p) const { return origin + p.x * row1 + p.y * row2; }
};

// The world window, and what is drawn in it.
class TWindowPainter {
public:
    // A mirrored window (its bounds swapped) holds the same points: bounds in order.
    explicit TWindowPainter(TDraw2D& d) : TWindowPainter(d, *d.Image1->Canvas()) {}
    // The same, drawn on another canvas of the picture's size.
    TWindowPainter(TDraw2D& d, TCanvas& canvas)
        : d_(d), canvas_(canvas), xLo_(std::min(d.XMin, d.XMax)), xHi_(std::max(d.XMin, d.XMax)),
          yLo_(std::min(d.YMin, d.YMax)), yHi_(std::max(d.YMin, d.YMax)) {}

    bool Inside(TV2 p) const { return p.x >= xLo_ && p.x <= xHi_ && p.y >= yLo_ && p.y <= yHi_; }
    TPoint Pixel(TV2 p) const {
        // Only points of the window are mapped, so the pixels stay near the picture.
        const double x = std::clamp(p.x, xLo_, xHi_);
        const double y = std::clamp(p.y, yLo_, yHi_);
        return {Mapped(x, 0), Mapped(y, 1)};
    }

    // The part of the line p + t u (t in [t0, t1]) inside the window, as its two ends.
    std::optional<std::array<TV2, 2>> Clip(TV2 p, TV2 u, double t0, double t1) const {
        if (!Finite(p) || !Finite(u) || IsZero(u)) return std::nullopt;
        const double lo[2] = {xLo_, yLo_}, hi[2] = {xHi_, yHi_};
        const double at[2] = {p.x, p.y}, along[2] = {u.x, u.y};
        for (int c = 0; c < 2; ++c) {
            if (along[c] == 0) {
                if (at[c] < lo[c] || at[c] > hi[c]) return std::nullopt;
                continue;
            }
            double ta = (lo[c] - at[c]) / along[c], tb = (hi[c] - at[c]) / along[c];
            if (ta > tb) std::swap(ta, tb);
            if (!(ta <= tb)) return std::nullopt; // a NaN from numbers beyond the doubles
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
        }
        if (!(t0 <= t1)) return std::nullopt;
        const TV2 a = p + t0 * u, b = p + t1 * u;
        if (!Finite(a) || !Finite(b)) return std::nullopt;
        return std::array<TV2, 2>{a, b};
    }

    void Line(TV2 p, TV2 u, TRGB colour) { Draw(Clip(p, u, -INFINITY, INFINITY), colour); }
    void Segment(TV2 p, TV2 q, TRGB colour) { Draw(Clip(p, q - p, 0, 1), colour); }

    // The polygon's part inside the window, tinted. Each cut by a side of the window at most
    // doubles the corners, so four cuts of a quadrilateral fit in 64, kept on the stack.
    void Tint(const std::array<TV2, 4>& quad, TRGB colour) {
        for (const TV2& p : quad)
            if (!Finite(p)) return;
        constexpr std::size_t kMost = 64;
        std::array<TV2, kMost> polygon, kept;
        std::size_t count = quad.size();
        std::copy(quad.begin(), quad.end(), polygon.begin());
        // Cut by each side of the window in turn: keep what lies on the window's side.
        auto cut = [&](auto inside, auto crossing) {
            std::size_t n = 0;
            for (std::size_t i = 0; i < count; ++i) {
                const TV2 a = polygon[i], b = polygon[(i + 1) % count];
                if (inside(a)) kept[n++] = a;
                if (inside(a) != inside(b)) kept[n++] = crossing(a, b);
            }
            std::copy(kept.begin(), kept.begin() + std::ptrdiff_t(n), polygon.begin());
            count = n;
        };
        auto atX = [](double x) {
            return [x](TV2 a, TV2 b) {
                return TV2{x, a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x))};
            };
        };
        auto atY = [](double y) {
            return [y](TV2 a, TV2 b) {
                return TV2{a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y)), y};
            };
        };
        cut([&](TV2 p) { return p.x >= xLo_; }, atX(xLo_));
        cut([&](TV2 p) { return p.x <= xHi_; }, atX(xHi_));
        cut([&](TV2 p) { return p.y >= yLo_; }, atY(yLo_));
        cut([&](TV2 p) { return p.y <= yHi_; }, atY(yHi_));
        std::array<TPoint, kMost> pixels;
        for (std::size_t i = 0; i < count; ++i) {
            if (!Finite(polygon[i])) return;
            pixels[i] = Pixel(polygon[i]);
        }
        canvas_.Brush->Color = ColorOf(colour);
        canvas_.TintPolygon({pixels.data(), count});
    }

    TCanvas& Canvas() { return canvas_; }
    TDraw2D& Draw() { return d_; }

private:
    void Draw(const std::optional<std::array<TV2, 2>>& ends, TRGB colour) {
        if (!ends) return;
        const TPoint a = Pixel((*ends)[0]), b = Pixel((*ends)[1]);
        canvas_.Pen->Color = ColorOf(colour);
        canvas_.MoveTo(a.X, a.Y);
        canvas_.LineTo(b.X, b.Y);
    }

    // A coordinate in pixels. Most lines drawn end on the window's edges, so the edges' pixels
    // are mapped once, on first use, and given again for the very same bounds.
    std::int32_t Mapped(double v, int axis) const {
        const double bounds[2] = {axis ? yLo_ : xLo_, axis ? yHi_ : xHi_};
        for (int i = 0; i < 2; ++i) {
            if (!SameBits(v, bounds[i])) continue;
            std::optional<std::int32_t>& edge = edges_[std::size_t(2 * axis + i)];
            if (!edge) edge = axis ? d_.ScreenY(v) : d_.ScreenX(v);
            return *edge;
        }
        return axis ? d_.ScreenY(v) : d_.ScreenX(v);
    }

    TDraw2D& d_;
    TCanvas& canvas_;
    double xLo_, xHi_, yLo_, yHi_;
    mutable std::array<std::optional<std::int32_t>, 4> edges_{};
};

// The words of one pass over the picture: asked for while the overlays draw, placed when all
// is drawn (the corners' names first), then written, the legend last.
class TPassWords {
public:
    explicit TPassWords(TDraw2D& d)
        : d_(d), canvas_(*d.Image1->Canvas()), placement_(d.Image1->Width(), d.Image1->Height()) {
        // Room for a picture's words at once, rather than grown a few at a time.
        for (std::vector<TOverlayWord>* words : {&first_, &asked_})
            words->reserve(16);
        legend_.reserve(8);
        placed_.reserve(32);
        for (const TTextBox& box : d.Drawn.axisWords)
            placement_.Keep({box.left, box.top, box.width, box.height});
    }

    void Ask(const TOverlayWord& word) { asked_.push_back(word); }
    void AskFirst(const TOverlayWord& word) { first_.push_back(word); }
    void InLegend(const std::string& text, TRGB colour) { legend_.push_back({text, colour}); }
    // A pixel no word may cover, with `reach` pixels around it.
    void Keep(TPoint at, std::int64_t reach) {
        placement_.Keep({at.X - reach, at.Y - reach, 2 * reach + 1, 2 * reach + 1});
    }
    void Stroke(TPoint a, TPoint b) { placement_.Stroke({a.X, a.Y, b.X, b.Y}); }

    void Write() {
        const std::int64_t h = canvas_.TextHeight();
        for (const std::vector<TOverlayWord>* words : {&first_, &asked_})
            for (const TOverlayWord& w : *words) {
                if (w.text.empty()) continue;
                const std::int64_t width = canvas_.TextWidth(w.text);
                if (const auto box = placement_.Place(w.x, w.y, w.dx, w.dy, width, h))
                    placed_.push_back({w.text, box->left, box->top, width, h, w.colour});
                else
                    legend_.push_back({w.text, w.colour});
            }
        canvas_.Brush->Color = clWhite;
        for (const TDrawnWords& w : placed_)
            Out(w);
        WriteLegend();
    }

private:
    struct TLegendLine {
        std::string text;
        TRGB colour;
    };
    void Out(const TDrawnWords& w) {
        canvas_.Font->Color = ColorOf(w.colour);
        canvas_.TextOut(std::int32_t(w.left), std::int32_t(w.top), w.text);
        d_.Drawn.Add(w);
    }
    // One box of lines, framed; lines too wide for the picture broken at their spaces. Where the
    // picture has no room for all of them, the last are left out rather than cover a word.
    void WriteLegend() {
        const std::int64_t h = canvas_.TextHeight(), pad = 3;
        const std::int64_t widest = d_.Image1->Width() - 4 - 2 * pad - 2;
        std::vector<TLegendLine> lines;
        for (const TLegendLine& l : legend_)
            for (const std::string& part : BreakIntoLines(
                     l.text, widest, [&](const std::string& t) { return canvas_.TextWidth(t); }))
                if (!part.empty()) lines.push_back({part, l.colour});
        // The first n lines' box.
        auto size = [&](std::size_t n) {
            std::int64_t w = 0;
            for (std::size_t i = 0; i < n; ++i)
                w = std::max<std::int64_t>(w, canvas_.TextWidth(lines[i].text));
            return std::array<std::int64_t, 2>{w + 2 * pad + 2, std::int64_t(n) * h + 2 * pad};
        };
        if (lines.empty()) return;
        std::size_t fit = lines.size();
        const auto full = size(fit);
        std::optional<TPixelBox> box = placement_.PlaceLegend(full[0], full[1]);
        if (!box) {
            // As many of the lines as fit, the first first: fewer need no more room, so the
            // number is found by halving, each try only looked for.
            std::size_t ok = 0, over = lines.size();
            while (ok + 1 < over) {
                const std::size_t mid = (ok + over) / 2;
                const auto tried = size(mid);
                (placement_.FindLegend(tried[0], tried[1]) ? ok : over) = mid;
            }
            fit = ok;
            if (fit == 0) return;
            const auto some = size(fit);
            box = placement_.PlaceLegend(some[0], some[1]);
            if (!box) return;
        }
        canvas_.Pen->Color = ColorOf(kBasisGrey);
        canvas_.Pen->Width = 1;
        canvas_.Rectangle(std::int32_t(box->left), std::int32_t(box->top),
                          std::int32_t(box->left + box->width),
                          std::int32_t(box->top + box->height));
        for (std::size_t i = 0; i < fit; ++i) {
            const TLegendLine& l = lines[i];
            Out({l.text, box->left + pad + 1, box->top + pad + std::int64_t(i) * h,
                 canvas_.TextWidth(l.text), h, l.colour});
        }
    }

    TDraw2D& d_;
    TCanvas& canvas_;
    TWordPlacement placement_;
    std::vector<TOverlayWord> first_, asked_;
    std::vector<TLegendLine> legend_;
    std::vector<TDrawnWords> placed_;
};

// Lines origin + (i step) across + t along for every index i whose line crosses the window,
// thinned by tens. Where across and along are parallel (M flattens the plane), they all lie on
// one line, drawn once.
void LineFamily(TWindowPainter& painter, TV2 origin, TV2 across, TV2 along, double step,
                TRGB colour) {
    const TDraw2D& d = painter.Draw();
    const double cross = Cross(across, along);
    if (cross == 0 || !std::isfinite(cross)) {
        painter.Line(origin, IsZero(along) ? across : along, colour);
        return;
    }
    // How far across each corner of the window lies, in units of `across`.
    double lo = INFINITY, hi = -INFINITY;
    for (const TV2 corner :
         {TV2{d.XMin, d.YMin}, TV2{d.XMin, d.YMax}, TV2{d.XMax, d.YMin}, TV2{d.XMax, d.YMax}}) {
        const double a = Cross(corner - origin, along) / cross;
        if (!std::isfinite(a)) return;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    const double first = std::ceil(lo / step), last = std::floor(hi / step);
    if (!std::isfinite(first) || !std::isfinite(last) || first > last) return;
    // Thinned by tens to at most about 100 lines, and to lines at least 8 pixels apart: closer
    // ones would paint the picture over rather than show a grid.
    const TV2 gap{step * across.x * d.ScaleX, step * across.y * d.ScaleY};
    const TV2 way{along.x * d.ScaleX, along.y * d.ScaleY};
    const double apart = Cross(gap, way), wayLength = way.x * way.x + way.y * way.y;
    double stride = 1;
    while ((last - first) / stride > 100 ||
           (std::isfinite(apart * apart) && apart * apart * stride * stride < 64 * wayLength))
        stride *= 10;
    const double k0 = std::ceil(first / stride), k1 = std::floor(last / stride);
    for (double n = 0; n <= k1 - k0; ++n) {
        const double index = (k0 + n) * stride;
        // As the axes place their ticks, so that the world's lines meet them.
        if (!(std::abs(index) * step < 1e300)) continue;
        const double offset = ext::Store(ext::Mul(Extended(index), step));
        painter.Line(origin + offset * across, along, colour);
    }
}

// A point of the line of points the map keeps, where A has the eigenvalue 1 once: p with
// p (A - I) = -b. None where no point is kept (a glide, a shear that also slides along).
std::optional<TV2> KeptPointOfLine(const TAffine& map) {
    const double n11 = map.row1.x - 1, n12 = map.row1.y, n21 = map.row2.x, n22 = map.row2.y - 1;
    const TV2 b = map.origin;
    // From the equation with the largest coefficient, the other read as a check.
    const double size[4] = {std::abs(n11), std::abs(n21), std::abs(n12), std::abs(n22)};
    const int largest = int(std::max_element(size, size + 4) - size);
    if (!(size[largest] > 0)) return std::nullopt;
    TV2 p{0, 0};
    if (largest == 0) p.x = -b.x / n11;
    if (largest == 1) p.y = -b.x / n21;
    if (largest == 2) p.x = -b.y / n12;
    if (largest == 3) p.y = -b.y / n22;
    const double miss = largest < 2 ? p.x * n12 + p.y * n22 + b.y : p.x * n11 + p.y * n21 + b.x;
    const double scale = std::abs(b.x) + std::abs(b.y) + std::abs(p.x) + std::abs(p.y) + 1;
    if (!Finite(p) || !(std::abs(miss) <= 1e-9 * scale)) return std::nullopt;
    return p;
}

void Arrow(TWindowPainter& painter, TV2 from, TV2 to, TRGB colour) {
    painter.Segment(from, to, colour);
    if (!painter.Inside(to) || !painter.Inside(from)) return;
    const TPoint tip = painter.Pixel(to), tail = painter.Pixel(from);
    const double dx = tip.X - tail.X, dy = tip.Y - tail.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < 4) return;
    const TV2 u{dx / length, dy / length};
    TCanvas& canvas = painter.Canvas();
    canvas.Pen->Color = ColorOf(colour);
    for (const double side : {-1.0, 1.0}) {
        canvas.MoveTo(tip.X, tip.Y);
        canvas.LineTo(std::int32_t(std::lround(tip.X - 8 * u.x + side * 4 * u.y)),
                      std::int32_t(std::lround(tip.Y - 8 * u.y - side * 4 * u.x)));
    }
}

// A kept direction of A for the eigenvalue: v with v A = lambda v, or none where every direction
// is kept.
TV2 EigenDirection(const TAffine& map, double lambda) {
    const TV2 a = {map.row2.x, lambda - map.row1.x};
    const TV2 b = {lambda - map.row2.y, map.row1.y};
    return a.x * a.x + a.y * a.y >= b.x * b.x + b.y * b.y ? a : b;
}

// Each corner in sight named beside it, away from its triangle's middle; corners at one place
// share one name ("C = B1"). Each corner is kept clear of every word.
void NameCorners(TWindowPainter& painter, TPassWords& words, const std::array<TV2, 3>& corners,
                 const char* const (&names)[3], TRGB colour, bool named) {
    std::array<TPoint, 3> pixel{};
    for (std::size_t i = 0; i < 3; ++i)
        if (Finite(corners[i])) pixel[i] = painter.Pixel(corners[i]);
    for (std::size_t i = 0; i < 3; ++i) {
        if (!painter.Inside(corners[i])) continue;
        words.Keep(pixel[i], 2);
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j)
            seen = seen || (corners[j].x == corners[i].x && corners[j].y == corners[i].y);
        if (seen || !named) continue;
        std::string text = names[i];
        for (std::size_t j = i + 1; j < 3; ++j)
            if (corners[j].x == corners[i].x && corners[j].y == corners[i].y) {
                text += " = ";
                text += names[j];
            }
        const std::int32_t dx = 3 * pixel[i].X - (pixel[0].X + pixel[1].X + pixel[2].X);
        const std::int32_t dy = 3 * pixel[i].Y - (pixel[0].Y + pixel[1].Y + pixel[2].Y);
        words.AskFirst({pixel[i].X, pixel[i].Y, dx, dy, text, colour});
    }
    // The sides, which the legend would rather leave in sight.
    for (std::size_t i = 0; i < 3; ++i)
        if (const auto ends = painter.Clip(corners[i], corners[(i + 1) % 3] - corners[i], 0, 1))
            words.Stroke(painter.Pixel((*ends)[0]), painter.Pixel((*ends)[1]));
}

// index times 10^k as written, exactly: "1200", "-0.05"; beyond six zeros with its exponent.
std::string DecimalText(std::int64_t index, std::int32_t k) {
    if (index == 0) return "0";
    const bool negative = index < 0;
    std::string digits = std::to_string(negative ? 0 - static_cast<std::uint64_t>(index)
                                                 : static_cast<std::uint64_t>(index));
    if (k > 6 || k < -6) {
        digits += "e";
        digits += std::to_string(k);
    } else if (k >= 0) {
        digits.append(std::size_t(k), '0');
    } else {
        const std::size_t point = std::size_t(-k);
        if (digits.size() <= point) digits.insert(0, point - digits.size() + 1, '0');
        digits.insert(digits.size() - point, 1, '.');
        while (digits.back() == '0')
            digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return negative ? "-" + digits : digits;
}

// Where an axis lies outside the window, the grid's lines across it are labelled along the
// picture's edge instead (the bottom for x, the left for y), so that a view panned away from the
// origin still says where it is. Labels skip lines, by 2, 5 and 10, where they would touch.
void LabelGridAtEdges(TDraw2D& d) {
    const bool xOut = !(d.YMin <= 0 && 0 <= d.YMax), yOut = !(d.XMin <= 0 && 0 <= d.XMax);
    if (!xOut && !yOut) return;
    TCanvas& canvas = *d.Image1->Canvas();
    const std::int64_t width = d.Image1->Width(), height = d.Image1->Height();
    const std::int64_t h = canvas.TextHeight();
    canvas.Brush->Color = clWhite;
    canvas.Font->Color = ColorOf(kBasisGrey);
    struct TEdge {
        bool along; // along the bottom (x), else the left (y)
        double lo, hi;
    };
    std::int64_t leftReach = 0;
    for (const TEdge edge : {TEdge{false, d.YMin, d.YMax}, TEdge{true, d.XMin, d.XMax}}) {
        if (!(edge.along ? xOut : yOut)) continue;
        const TDecade decade = SearchDecade(edge.lo, edge.hi);
        const double first = std::ceil(edge.lo / decade.step),
                     last = std::floor(edge.hi / decade.step);
        // The axes' steps run 4 to 40 to a span, but stop growing at 1e30: a window wider than
        // that has more lines than any edge could label, and gets none.
        if (!(std::abs(first) < 1e15 && std::abs(last) < 1e15) || first > last ||
            last - first > 1000)
            continue;
        const auto i0 = std::int64_t(first), i1 = std::int64_t(last);
        std::int64_t widest = 0;
        for (std::int64_t i = i0; i <= i1; ++i)
            widest = std::max<std::int64_t>(widest, canvas.TextWidth(DecimalText(i, decade.k)));
        const double gap = decade.step * (edge.along ? d.ScaleX : d.ScaleY);
        const double needed = double(edge.along ? widest + 8 : h + 4);
        // Every line, or every 2nd, 5th, 10th, 20th, ... one.
        std::int64_t stride = 1;
        for (std::int64_t ten = 1; gap * double(stride) < needed && ten < 1000000000; ten *= 10)
            for (const std::int64_t f : {1, 2, 5})
                if (gap * double(stride) < needed) stride = f * ten;
        for (std::int64_t i = i0; i <= i1; ++i) {
            if (i % stride != 0) continue;
            const std::string text = DecimalText(i, decade.k);
            const std::int64_t w = canvas.TextWidth(text);
            const double at = double(i) * decade.step;
            std::int64_t left, top;
            // Clear of the other edge's labels, and of the axis in sight and its own labels.
            if (edge.along) {
                left = d.ScreenX(at) + 2;
                top = height - h - 1;
                if (left < leftReach || left + w > width) continue;
                const std::int64_t axis = d.ScreenX(0);
                if (!yOut && left < axis + 6 && left + w > axis - 30) continue;
            } else {
                left = 2;
                top = d.ScreenY(at) - h / 2;
                if (top < 0 || top + h > height - h - 3) continue;
                const std::int64_t axis = d.ScreenY(0);
                if (!xOut && top < axis + 6 + h && top + h > axis - 6) continue;
                leftReach = std::max(leftReach, left + w + 4);
            }
            canvas.TextOut(std::int32_t(left), std::int32_t(top), text);
            d.Drawn.Add(TDrawnWords{text, left, top, w, h, kBasisGrey});
            d.Drawn.AddAxisWords({left, top, w, h});
        }
    }
}

// The grid's four families of lines: the world's in grey, and their images over them in the
// image's tint.
void GridLines(TWindowPainter& painter, const TAffine& map, TGridSteps steps) {
    LineFamily(painter, {0, 0}, {1, 0}, {0, 1}, steps.x, kGridGrey);
    LineFamily(painter, {0, 0}, {0, 1}, {1, 0}, steps.y, kGridGrey);
    LineFamily(painter, map.origin, map.row1, map.row2, steps.x, kImageTint);
    LineFamily(painter, map.origin, map.row2, map.row1, steps.y, kImageTint);
}

// The grid's pixels depend only on the picture's size, the world window and the map, so a press
// that shows the very grid again puts back the pixels kept from it rather than step its lines.
// They are kept where a grid is asked for twice in a row: grids that change from press to press
// (a pan, an edit of M) cost no more than their drawing.
class TKeptGrid {
public:
    static TKeptGrid& Here() {
        thread_local TKeptGrid kept;
        return kept;
    }

    void Draw(TDraw2D& d, TWindowPainter& painter, const TAffine& map, TGridSteps steps) {
        TBitmap& picture = *d.Image1->Picture->Bitmap();
        const TKey key = KeyOf(d, picture, map, steps);
        // Kept only for the grid of the last press but one, shown again.
        const bool again = last_ && *last_ == key;
        last_ = key;
        if (layerFor_ && *layerFor_ == key) return layer_.PutOn(picture);
        if (!again) {
            // The picture's writes need noting only while a kept grid may be put on it again
            // soon: this one is put whole where it comes back.
            picture.StopNoting();
            return GridLines(painter, map, steps);
        }
        // The world's lines, then their images, each drawn on a picture of their own to find
        // their pixels, kept in that order: the images' go over the world's, as drawn.
        layerFor_.reset();
        layer_.Reset(picture.Width(), picture.Height());
        TBitmap marks;
        marks.SetSize(picture.Width(), picture.Height());
        TCanvas& canvas = *marks.Canvas();
        canvas.Pen->Width = 1;
        TWindowPainter marking(d, canvas);
        const TRGB mark{255, 255, 255};
        LineFamily(marking, {0, 0}, {1, 0}, {0, 1}, steps.x, mark);
        LineFamily(marking, {0, 0}, {0, 1}, {1, 0}, steps.y, mark);
        bool kept = layer_.Add(marks, ColorOf(kGridGrey));
        marks.FillRect(0, 0, marks.Width(), marks.Height(), clBlack);
        LineFamily(marking, map.origin, map.row1, map.row2, steps.x, mark);
        LineFamily(marking, map.origin, map.row2, map.row1, steps.y, mark);
        kept = kept && layer_.Add(marks, ColorOf(kImageTint));
        if (!kept) return GridLines(painter, map, steps);
        layerFor_ = key;
        layer_.PutOn(picture);
    }
    void Forget() {
        last_.reset();
        layerFor_.reset();
        layer_.Reset(0, 0);
    }

private:
    // Every number the lines' pixels follow from, bit for bit.
    using TKey = std::array<std::uint64_t, 17>;
    static TKey KeyOf(const TDraw2D& d, const TBitmap& picture, const TAffine& map,
                      TGridSteps steps) {
        const double numbers[16] = {d.XMin,       d.XMax,       d.YMin,     d.YMax,
                                    d.ScaleX,     d.ScaleY,     d.ShiftX,   d.ShiftY,
                                    map.origin.x, map.origin.y, map.row1.x, map.row1.y,
                                    map.row2.x,   map.row2.y,   steps.x,    steps.y};
        TKey key{};
        std::memcpy(key.data(), numbers, sizeof numbers);
        key[16] =
            std::uint64_t(std::uint32_t(picture.Width())) << 32 | std::uint32_t(picture.Height());
        return key;
    }

    std::optional<TKey> last_, layerFor_;
    TPixelLayer layer_;
};

} // namespace

void ForgetKeptGrid() {
    TKeptGrid::Here().Forget();
}

TGridSteps GridSteps(const TDraw2D& d) {
    return {SearchDecade(d.XMin, d.XMax).step, SearchDecade(d.YMin, d.YMax).step};
}

void DrawOverlaysUnder(TDraw2D& d, const TMatrix3& M, unsigned show) {
    if (!(show & (kShowGrid | kShowArea))) return;
    TCanvasStateSaver keep(*d.Image1->Canvas());
    TWindowPainter painter(d);
    const TAffine map(M);
    const TGridSteps steps = GridSteps(d);
    painter.Canvas().Pen->Width = 1;
    if (show & kShowGrid) {
        TKeptGrid::Here().Draw(d, painter, map, steps);
        LabelGridAtEdges(d);
    }
    if (show & kShowArea) {
        const double s = std::min(steps.x, steps.y);
        const std::array<TV2, 4> square{{{0, 0}, {s, 0}, {s, s}, {0, s}}};
        painter.Tint(square, kAreaGrey);
        std::array<TV2, 4> image;
        for (std::size_t i = 0; i < square.size(); ++i)
            image[i] = map(square[i]);
        painter.Tint(image, kImageColour);
    }
}

std::vector<TOverlayWord> DrawStepImages(TDraw2D& d, const std::array<TVector3, 3>& corners,
                                         const std::vector<TMatrix3>& products,
                                         const std::vector<std::string>& names) {
    std::vector<TOverlayWord> words;
    if (products.empty()) return words;
    TCanvasStateSaver keep(*d.Image1->Canvas());
    TWindowPainter painter(d);
    painter.Canvas().Pen->Width = 1;
    for (std::size_t k = 0; k < products.size(); ++k) {
        // In doubles, as the other overlays: a corner beyond them is left out, not a fault.
        const TAffine map(products[k]);
        std::array<TV2, 3> image;
        for (int i = 0; i < 3; ++i)
            image[std::size_t(i)] = map(Flat(corners[std::size_t(i)]));
        const TRGB colour = kStepColours[k % kStepColours.size()];
        for (int i = 0; i < 3; ++i)
            painter.Segment(image[std::size_t(i)], image[std::size_t((i + 1) % 3)], colour);
        std::string label = std::to_string(k + 1);
        if (k < names.size() && !names[k].empty()) label += " " + names[k];
        const TV2 centre = (1.0 / 3) * (image[0] + image[1] + image[2]);
        if (Finite(centre) && painter.Inside(centre)) {
            const TPoint at = painter.Pixel(centre);
            words.push_back({at.X, at.Y, 0, 0, label, colour});
        }
    }
    return words;
}

void DrawOverlaysOver(TDraw2D& d, const TMatrix3& M, const TMatrixFacts& facts, unsigned show,
                      const TOverlayWords& words, const std::vector<TOverlayWord>& more,
                      const std::vector<TVector3>& target) {
    if (!(show & (kShowArea | kShowBasis | kShowEigen | kShowLabels)) && more.empty()) return;
    TCanvasStateSaver keep(*d.Image1->Canvas());
    TWindowPainter painter(d);
    TPassWords placed(d);
    const TAffine map(M);
    const TGridSteps steps = GridSteps(d);
    const double s = std::min(steps.x, steps.y);
    painter.Canvas().Pen->Width = 1;

    NameCorners(painter, placed, {Flat(d.A), Flat(d.B), Flat(d.C)}, {"A", "B", "C"},
                kTriangleColour, show & kShowLabels);
    NameCorners(painter, placed, {Flat(d.A1), Flat(d.B1), Flat(d.C1)}, {"A1", "B1", "C1"},
                kImageColour, show & kShowLabels);
    // The picture's face is Latin-1, which has no prime: an apostrophe stands for it.
    if (target.size() == 3)
        NameCorners(painter, placed, {Flat(target[0]), Flat(target[1]), Flat(target[2])},
                    {"A'", "B'", "C'"}, kTargetColour, show & kShowLabels);
    if (show & kShowEigen) {
        const TV2 through = facts.fixedPoint ? Flat(*facts.fixedPoint) : map.origin;
        const double values[2] = {facts.eigen1, facts.eigen2};
        const bool real = facts.realEigenvalues;
        const bool given[2] = {real && facts.direction1.has_value(),
                               real && facts.direction2.has_value() &&
                                   facts.eigen2 != facts.eigen1};
        const std::string* names[2] = {&words.eigen1, &words.eigen2};
        for (int i = 0; i < 2; ++i) {
            if (!given[i]) continue;
            const TV2 v = EigenDirection(map, values[i]);
            // A kept direction of eigenvalue 1 through a kept point: a line of kept points (a
            // mirror, a shear's fixed line), drawn thick and named for it.
            const std::optional<TV2> kept = values[i] == 1 ? KeptPointOfLine(map) : std::nullopt;
            const TV2 from = kept ? *kept : through;
            const std::string& name = kept ? words.fixedLine : *names[i];
            const auto ends = painter.Clip(from, v, -INFINITY, INFINITY);
            if (!ends) {
                // Out of sight, but still kept: said in the legend.
                if (Finite(v) && !IsZero(v))
                    placed.InLegend(words.offPicture.empty() ? name : name + " " + words.offPicture,
                                    kEigenColour);
                continue;
            }
            painter.Canvas().Pen->Width = kept ? 3 : 1;
            painter.Line(from, v, kEigenColour);
            painter.Canvas().Pen->Width = 1;
            const TPoint p0 = painter.Pixel((*ends)[0]), p1 = painter.Pixel((*ends)[1]);
            placed.Stroke(p0, p1);
            // Near one end of its line, the first near the end it points to, the second near the
            // other, so that two lines through one point keep their words apart.
            const TPoint at =
                i == 0 ? TPoint{p0.X + (p1.X - p0.X) * 17 / 20, p0.Y + (p1.Y - p0.Y) * 17 / 20}
                       : TPoint{p0.X + (p1.X - p0.X) * 3 / 20, p0.Y + (p1.Y - p0.Y) * 3 / 20};
            placed.Ask({at.X, at.Y, p0.Y - p1.Y, p1.X - p0.X, name, kEigenColour});
        }
        // The one point M keeps: a rotation's or a scaling's centre.
        if (facts.fixedPoint && Finite(Flat(*facts.fixedPoint)) &&
            painter.Inside(Flat(*facts.fixedPoint))) {
            const TPoint c = painter.Pixel(Flat(*facts.fixedPoint));
            TCanvas& canvas = painter.Canvas();
            canvas.Pen->Color = ColorOf(kEigenColour);
            canvas.Pen->Width = 2;
            for (const TPoint arm : {TPoint{5, 5}, TPoint{5, -5}}) {
                canvas.MoveTo(c.X - arm.X, c.Y - arm.Y);
                canvas.LineTo(c.X + arm.X, c.Y + arm.Y);
            }
            canvas.Pen->Width = 1;
            placed.Keep(c, 6);
            placed.Ask({c.X, c.Y, 1, 1, words.fixedPoint, kEigenColour});
        }
        // A scaling the same way every way (the identity too) keeps every direction: said, as no
        // line can show it.
        if (real && !facts.direction1 && !facts.direction2) {
            if (Finite(through) && painter.Inside(through)) {
                const TPoint at = painter.Pixel(through);
                placed.Ask({at.X, at.Y, 1, -1, words.everyDirection, kEigenColour});
            } else {
                placed.InLegend(words.everyDirection, kEigenColour);
            }
        }
    }
    if (show & kShowBasis) {
        const TV2 e1{s, 0}, e2{0, s};
        const struct {
            TV2 from, to;
            const char* name;
            TRGB colour;
        } tips[4] = {{{0, 0}, e1, "e1", kBasisGrey},
                     {{0, 0}, e2, "e2", kBasisGrey},
                     {map.origin, map(e1), "e1\xB7M", kImageColour},
                     {map.origin, map(e2), "e2\xB7M", kImageColour}};
        for (const auto& tip : tips)
            Arrow(painter, tip.from, tip.to, tip.colour);
        for (const auto& tip : tips)
            if (Finite(tip.to) && painter.Inside(tip.to)) {
                const TPoint at = painter.Pixel(tip.to);
                placed.Keep(at, 4);
                if (Finite(tip.from)) {
                    const TPoint from = painter.Pixel(tip.from);
                    placed.Stroke(from, at);
                    placed.Ask({at.X, at.Y, at.X - from.X, at.Y - from.Y, tip.name, tip.colour});
                } else {
                    placed.Ask({at.X, at.Y, 1, -1, tip.name, tip.colour});
                }
            }
    }
    // The sentence is too long to sit in the square, and says what the whole picture does.
    if (show & kShowArea) placed.InLegend(words.determinant, kWordsColour);
    for (const TOverlayWord& w : more)
        placed.Ask(w);
    placed.Write();
}
