// Axes with decade-scaled ticks, integer labels and the "*10" exponent note.
#include "Graph2d_2005.h"

#include "AxisTicks.h"
#include "Canvas.h"
#include "Extended.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Pixel offsets saturate: a position pushed past int32 stays off the picture either way.
std::int32_t Offset(std::int32_t v, int d) {
    return std::int32_t(std::clamp<std::int64_t>(std::int64_t(v) + d,
                                                 std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

double TickValue(std::int32_t index, double step) {
    return ext::Store(ext::Mul(Extended(index), step));
}

// Axis line, colours and the tick indices, which both axes share.
struct TAxisSetup {
    TDecade decade;
    TTickRange ticks;
};

TAxisSetup BeginAxis(TCanvas& canvas, double lo, double hi, TColor colour) {
    canvas.Font->Color = colour;
    canvas.Pen->Color = colour;
    const TDecade decade = SearchDecade(lo, hi);
    return {decade, TickIndices(lo, hi, decade.step)};
}

} // namespace

void TDraw2D::AxisX(double lo, double hi, double y, std::uint8_t R, std::uint8_t G,
                    std::uint8_t B) {
    HorizontalSegment(lo, hi, y, R, G, B);
    TCanvas& canvas = *Image1->Canvas();
    const TAxisSetup axis = BeginAxis(canvas, lo, hi, RGBColor(R, G, B));
    const std::int32_t Y0 = ScreenY(y);
    for (std::int64_t i = axis.ticks.first; i <= axis.ticks.last; ++i) {
        const std::int32_t X = ScreenX(TickValue(std::int32_t(i), axis.decade.step));
        canvas.MoveTo(X, Offset(Y0, -3));
        canvas.LineTo(X, Offset(Y0, 3));
        canvas.TextOut(Offset(X, 3), Offset(Y0, 5), std::to_string(i));
    }
    const std::int32_t Xh = ScreenX(hi);
    canvas.TextOut(Offset(Xh, -40), Offset(Y0, 5), "*10");
    canvas.TextOut(Offset(Xh, -20), Offset(Y0, 1), std::to_string(axis.decade.k));
}

void TDraw2D::AxisY(double lo, double hi, double x, std::uint8_t R, std::uint8_t G,
                    std::uint8_t B) {
    VerticalSegment(lo, hi, x, R, G, B);
    TCanvas& canvas = *Image1->Canvas();
    const TAxisSetup axis = BeginAxis(canvas, lo, hi, RGBColor(R, G, B));
    const std::int32_t X0 = ScreenX(x);
    for (std::int64_t i = axis.ticks.first; i <= axis.ticks.last; ++i) {
        const std::int32_t Yt = ScreenY(TickValue(std::int32_t(i), axis.decade.step));
        canvas.MoveTo(Offset(X0, -3), Yt);
        canvas.LineTo(Offset(X0, 3), Yt);
        canvas.TextOut(Offset(X0, -25), Offset(Yt, -15), std::to_string(i));
    }
    const std::int32_t Yh = ScreenY(hi);
    canvas.TextOut(Offset(X0, 5), Offset(Yh, 10), "    ");
    canvas.TextOut(Offset(X0, 5), Offset(Yh, 10), "*10");
    canvas.TextOut(Offset(X0, 25), Offset(Yh, 3), std::to_string(axis.decade.k));
}
