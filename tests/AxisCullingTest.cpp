// Axes drawn with culled ticks against a plain tick loop: the pictures must be identical, and so
// must the faults.
#include "numeric/Extended.h"
#include "plot/AxisTicks.h"
#include "tests/FaultAsserts.h"
#include "tests/StandaloneDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace {

// Every tick, one after the other, exactly as the axis is described.
void PlainAxis(TDraw2D& d, bool horizontal, double lo, double hi, double at) {
    TCanvas& c = *d.Image1->Canvas();
    if (horizontal)
        d.HorizontalSegment(lo, hi, at, 255, 0, 0);
    else
        d.VerticalSegment(lo, hi, at, 255, 0, 0);
    // Drawing the segment set only the pen's colour; the labels need the font's as well.
    c.Font->Color = c.Pen->Color = RGBColor(255, 0, 0);
    const TDecade decade = SearchDecade(lo, hi);
    const TTickRange ticks = TickIndices(lo, hi, decade.step);
    // The sum is formed in 64 bits and clamped, so a mark near a pixel at the int32 limit
    // saturates instead of overflowing: INT32_MAX + 3 stays INT32_MAX.
    auto off = [](std::int64_t v, int k) {
        return std::int32_t(std::clamp<std::int64_t>(v + k, INT32_MIN, INT32_MAX));
    };
    const std::int32_t cross = horizontal ? d.ScreenY(at) : d.ScreenX(at);
    // A 64-bit counter can step past a last index of INT32_MAX and so end the loop.
    for (std::int64_t i = ticks.first; i <= ticks.last; ++i) {
        const double t = ext::Store(ext::Mul(Extended(i), decade.step));
        if (horizontal) {
            // A fault raised here leaves the earlier ticks drawn, and the culled axis has to leave
            // the same ones.
            const std::int32_t X = d.ScreenX(t);
            c.MoveTo(X, off(cross, -3));
            c.LineTo(X, off(cross, 3));
            c.TextOut(off(X, 3), off(cross, 5), std::to_string(i));
        } else {
            const std::int32_t Y = d.ScreenY(t);
            c.MoveTo(off(cross, -3), Y);
            c.LineTo(off(cross, 3), Y);
            c.TextOut(off(cross, -25), off(Y, -15), std::to_string(i));
        }
    }
    if (horizontal) {
        const std::int32_t Xh = d.ScreenX(hi);
        c.TextOut(off(Xh, -40), off(cross, 5), "*10");
        c.TextOut(off(Xh, -20), off(cross, 1), std::to_string(decade.k));
    } else {
        const std::int32_t Yh = d.ScreenY(hi);
        c.TextOut(off(cross, 5), off(Yh, 10), "    ");
        c.TextOut(off(cross, 5), off(Yh, 10), "*10");
        c.TextOut(off(cross, 25), off(Yh, 3), std::to_string(decade.k));
    }
}

// What a drawing left behind: its pixels, complete or partial, and the fault's text, empty when
// none was raised.
struct Outcome {
    std::vector<std::uint8_t> pixels;
    std::optional<std::string> fault;
};

template <class Draw>
Outcome Render(int width, int height, int pen, const double (&window)[4], Draw draw) {
    StandaloneDrawing drawing(width, height);
    TDraw2D& d = drawing.d;
    d.Image1->Canvas()->Pen->Width = pen;
    Outcome out;
    try {
        // Inside the try, so a fault in setting the window counts as an outcome just as one in
        // drawing does.
        d.SetWorldWindow(window[0], window[1], window[2], window[3]);
        draw(d);
    } catch (const EFloatFault& f) {
        out.fault = f.what();
    }
    // Read after a fault too, so the comparison covers whatever was drawn before it.
    out.pixels = drawing.Pixels();
    return out;
}

TEST(AxisCulling, SameAsThePlainLoopOnRandomAxes) {
    // The fixed seed repeats the same sequence of axes from run to run.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    int checked = 0;
    for (int n = 0; n < 400; ++n) {
        // Spans from a few steps to about a hundred thousand ticks at the 1e30 step, so runs of
        // many ticks share a pixel; windows from tight around the axis to far wider.
        const double magnitude =
            std::pow(10.0, unit(random) < 0.5 ? unit(random) * 6 : 31.6 + unit(random) * 3.5);
        const double lo = (unit(random) - 0.6) * magnitude;
        const double hi = lo + magnitude * (0.05 + unit(random));
        // From -0.5 to 2.5 times the span. A negative pad puts both ends of the axis outside the
        // window: an axis from 0 to 10 with pad -4 is seen through 4 to 6, which exercises the
        // ticks off the picture.
        const double pad = (hi - lo) * (unit(random) * 3 - 0.5);
        const bool horizontal = n % 2 == 0;
        const double window[4] = {horizontal ? lo - pad : -1, horizontal ? hi + pad : 13,
                                  horizontal ? -1 : lo - pad, horizontal ? 13 : hi + pad};
        // Evaluated left to right, n % 3 / 2 is 0, 0, 1, so every third axis gets a pen of width
        // 2.
        const int pen = 1 + n % 3 / 2;
        const int width = 40 + int(unit(random) * 120), height = 30 + int(unit(random) * 90);
        std::ostringstream repro;
        // Seventeen significant digits bring back the exact double, so a failing axis can be drawn
        // again from the message.
        repro.precision(17);
        repro << (horizontal ? "AxisX(" : "AxisY(") << lo << ", " << hi << ", 0) on [" << window[0]
              << ", " << window[1] << "] x [" << window[2] << ", " << window[3] << "], " << width
              << " x " << height << ", pen " << pen;
        const Outcome culled = Render(width, height, pen, window, [&](TDraw2D& d) {
            if (horizontal)
                d.AxisX(lo, hi, 0, 255, 0, 0);
            else
                d.AxisY(lo, hi, 0, 255, 0, 0);
        });
        const Outcome plain = Render(width, height, pen, window,
                                     [&](TDraw2D& d) { PlainAxis(d, horizontal, lo, hi, 0); });
        ASSERT_EQ(culled.fault, plain.fault) << repro.str();
        ASSERT_TRUE(culled.pixels == plain.pixels) << repro.str();
        // Counts the axes drawn without a fault. Matching faults also pass the assertions above,
        // so the check after the loop makes sure that more than 300 of the 400 were drawn to the
        // end.
        checked += !culled.fault;
    }
    EXPECT_GT(checked, 300);
}

TEST(AxisCulling, BillionsOfTicksCostOnlyWhatShows) {
    StandaloneDrawing drawing;
    TDraw2D& d = drawing.d;
    // At the 1e30 step, 4e39 spans about four billion indices: the whole int32 range.
    d.SetWorldWindow(-2.2e39, 2.2e39, -1, 13);
    // The indices reach 2.1e39 / 1e30 = 2.1e9, just under the int32 limit of 2147483647. No pixels
    // are compared: a plain loop would have some 4.2 billion ticks to draw, so what counts here is
    // that the call finishes without a fault.
    d.AxisX(-2.1e39, 2.1e39, 0, 255, 0, 0);
    d.SetWorldWindow(-1, 13, -2.2e39, 2.2e39);
    d.AxisY(-2.1e39, 2.1e39, 0, 255, 0, 0);
    ExpectFault(TFloatFaultKind::Invalid, [&] { d.AxisX(-2.2e39, 2.2e39, 0, 255, 0, 0); });
}

} // namespace
