// Axes with decade-scaled ticks, integer labels and the "*10" exponent note.
#include "Graph2d_2005.h"

#include "AxisTicks.h"
#include "Canvas.h"
#include "Extended.h"
#include "TickDrawing.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Pixel offsets saturate: a position pushed past int32 stays off the picture either way.
std::int32_t Offset(std::int64_t v, std::int64_t d) {
    return std::int32_t(std::clamp<std::int64_t>(v + d, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

double TickValue(std::int64_t index, double step) {
    return ext::Store(ext::Mul(Extended(index), step));
}

// What both axes share: the canvas, the step, and label measurements.
class TAxisTicks : public TTickCallbacks {
public:
    TAxisTicks(TDraw2D& draw, TCanvas& canvas, double step)
        : draw_(draw), canvas_(canvas), step_(step) {}

    std::int64_t LabelWidth(const std::string& text) override { return canvas_.TextWidth(text); }
    bool TabularDigits() override {
        MeasureDigits();
        return tabular_;
    }
    // The widest label any int32 index can have.
    std::int64_t WidestLabel() {
        MeasureDigits();
        return canvas_.TextWidth("-") + 10 * widestDigit_;
    }
    std::int64_t PenWidth() const { return std::max(canvas_.Pen->Width, 1); }
    std::int64_t LineHeight() { return canvas_.TextHeight(); }

protected:
    TDraw2D& draw_;
    TCanvas& canvas_;
    double step_;

private:
    void MeasureDigits() {
        if (widestDigit_ >= 0) return;
        const std::int64_t zero = canvas_.TextWidth("0");
        widestDigit_ = zero;
        for (char d = '1'; d <= '9'; ++d) {
            const std::int64_t width = canvas_.TextWidth(std::string(1, d));
            tabular_ = tabular_ && width == zero;
            widestDigit_ = std::max(widestDigit_, width);
        }
    }
    std::int64_t widestDigit_ = -1;
    bool tabular_ = true;
};

class THorizontalTicks : public TAxisTicks {
public:
    THorizontalTicks(TDraw2D& draw, TCanvas& canvas, double step, std::int32_t Y0)
        : TAxisTicks(draw, canvas, step), Y0_(Y0) {}
    std::int32_t Place(std::int64_t i) override { return draw_.ScreenX(TickValue(i, step_)); }
    void Mark(std::int32_t X) override {
        canvas_.MoveTo(X, Offset(Y0_, -3));
        canvas_.LineTo(X, Offset(Y0_, 3));
    }
    void Label(std::int32_t X, std::int64_t, const std::string& text) override {
        canvas_.TextOut(Offset(X, 3), Offset(Y0_, 5), text);
    }

private:
    std::int32_t Y0_;
};

class TVerticalTicks : public TAxisTicks {
public:
    TVerticalTicks(TDraw2D& draw, TCanvas& canvas, double step, std::int32_t X0)
        : TAxisTicks(draw, canvas, step), X0_(X0) {}
    std::int32_t Place(std::int64_t i) override { return draw_.ScreenY(TickValue(i, step_)); }
    void Mark(std::int32_t Yt) override {
        canvas_.MoveTo(Offset(X0_, -3), Yt);
        canvas_.LineTo(Offset(X0_, 3), Yt);
    }
    void Label(std::int32_t Yt, std::int64_t, const std::string& text) override {
        canvas_.TextOut(Offset(X0_, -25), Offset(Yt, -15), text);
    }

private:
    std::int32_t X0_;
};

TDecade BeginAxis(TCanvas& canvas, double lo, double hi, TColor colour) {
    canvas.Font->Color = colour;
    canvas.Pen->Color = colour;
    return SearchDecade(lo, hi);
}

} // namespace

void TDraw2D::AxisX(double lo, double hi, double y, std::uint8_t R, std::uint8_t G,
                    std::uint8_t B) {
    HorizontalSegment(lo, hi, y, R, G, B);
    TCanvas& canvas = *Image1->Canvas();
    const TDecade decade = BeginAxis(canvas, lo, hi, RGBColor(R, G, B));
    const TTickRange ticks = TickIndices(lo, hi, decade.step);
    const std::int32_t Y0 = ScreenY(y);

    THorizontalTicks drawer(*this, canvas, decade.step, Y0);
    // A tick at column X paints columns X - w + 1 .. X + 2 + the label's width, and rows
    // Y0 - 3 - (w - 1) .. Y0 + 4 + the line height.
    const std::int64_t w = drawer.PenWidth(), h = drawer.LineHeight();
    const std::int64_t W = Image1->Width(), H = Image1->Height();
    const bool rowsShow = std::int64_t(Y0) + 4 + h >= 0 && std::int64_t(Y0) - 3 - w <= H - 1;
    DrawVisibleTicks(ticks.first, ticks.last, rowsShow ? -3 - drawer.WidestLabel() : 1,
                     rowsShow ? W - 1 + w : 0, drawer);

    const std::int32_t Xh = ScreenX(hi);
    canvas.TextOut(Offset(Xh, -40), Offset(Y0, 5), "*10");
    canvas.TextOut(Offset(Xh, -20), Offset(Y0, 1), std::to_string(decade.k));
}

void TDraw2D::AxisY(double lo, double hi, double x, std::uint8_t R, std::uint8_t G,
                    std::uint8_t B) {
    VerticalSegment(lo, hi, x, R, G, B);
    TCanvas& canvas = *Image1->Canvas();
    const TDecade decade = BeginAxis(canvas, lo, hi, RGBColor(R, G, B));
    const TTickRange ticks = TickIndices(lo, hi, decade.step);
    const std::int32_t X0 = ScreenX(x);

    TVerticalTicks drawer(*this, canvas, decade.step, X0);
    // A tick at row Yt paints rows Yt - 15 .. max(Yt, Yt - 16 + the line height), and columns
    // X0 - 3 - (w - 1) .. max(X0 + 2, X0 - 26 + the label's width).
    const std::int64_t w = drawer.PenWidth(), h = drawer.LineHeight();
    const std::int64_t W = Image1->Width(), H = Image1->Height();
    const std::int64_t widest = drawer.WidestLabel();
    const bool columnsShow = std::max<std::int64_t>(std::int64_t(X0) + 2, X0 - 26 + widest) >= 0 &&
                             std::min<std::int64_t>(std::int64_t(X0) - 3 - w, X0 - 25) <= W - 1;
    DrawVisibleTicks(ticks.first, ticks.last, columnsShow ? -h - w : 1,
                     columnsShow ? H - 1 + 15 + w : 0, drawer);

    const std::int32_t Yh = ScreenY(hi);
    canvas.TextOut(Offset(X0, 5), Offset(Yh, 10), "    ");
    canvas.TextOut(Offset(X0, 5), Offset(Yh, 10), "*10");
    canvas.TextOut(Offset(X0, 25), Offset(Yh, 3), std::to_string(decade.k));
}
