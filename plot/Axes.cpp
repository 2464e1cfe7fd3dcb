// Axes with decade-scaled ticks, integer labels and the "*10" exponent note.
#include "plot/Graph2d_2005.h"

#include "graphics/Canvas.h"
#include "numeric/Extended.h"
#include "plot/AxisLabelRoom.h"
#include "plot/AxisTicks.h"
#include "plot/TickDrawing.h"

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

// The ticks of one axis: marks across it, labels at a fixed offset. Positions are built along
// and across the axis, so one class serves both orientations.
class TOrientedTicks : public TAxisTicks {
public:
    struct Layout {
        bool horizontal;
        int labelAlong, labelAcross; // the label's top-left, from the tick's pixel
    };
    TOrientedTicks(TDraw2D& draw, TCanvas& canvas, double step, std::int32_t cross, Layout layout)
        : TAxisTicks(draw, canvas, step), cross_(cross), layout_(layout) {}

    std::int32_t Place(std::int64_t i) override {
        const double t = TickValue(i, step_);
        return layout_.horizontal ? draw_.ScreenX(t) : draw_.ScreenY(t);
    }
    void Mark(std::int32_t pixel) override {
        MoveTo(pixel, Offset(cross_, -3));
        LineTo(pixel, Offset(cross_, 3));
    }
    void Label(std::int32_t pixel, std::int64_t, const std::string& text) override {
        const std::int32_t along = Offset(pixel, layout_.labelAlong);
        const std::int32_t across = Offset(cross_, layout_.labelAcross);
        const std::int32_t left = layout_.horizontal ? along : across;
        const std::int32_t top = layout_.horizontal ? across : along;
        canvas_.TextOut(left, top, text);
        draw_.Drawn.AddAxisWords({left, top, canvas_.TextWidth(text), canvas_.TextHeight(),
                                  layout_.horizontal ? TTextBox::kAcrossTick : TTextBox::kUpTick});
    }

private:
    void MoveTo(std::int32_t along, std::int32_t across) {
        layout_.horizontal ? canvas_.MoveTo(along, across) : canvas_.MoveTo(across, along);
    }
    void LineTo(std::int32_t along, std::int32_t across) {
        layout_.horizontal ? canvas_.LineTo(along, across) : canvas_.LineTo(across, along);
    }

    std::int32_t cross_;
    Layout layout_;
};

// Text of an axis's own, kept in the record for the words written later.
void AxisText(TDraw2D& draw, TCanvas& canvas, std::int32_t x, std::int32_t y,
              const std::string& text) {
    canvas.TextOut(x, y, text);
    draw.Drawn.AddAxisWords({x, y, canvas.TextWidth(text), canvas.TextHeight()});
}

TDecade BeginAxis(TCanvas& canvas, double lo, double hi, TColor colour) {
    canvas.Font->Color = colour;
    canvas.Pen->Color = colour;
    return SearchDecade(lo, hi);
}

} // namespace

void TDraw2D::AxisX(double lo, double hi, double y, std::uint8_t red, std::uint8_t green,
                    std::uint8_t blue) {
    HorizontalSegment(lo, hi, y, red, green, blue);
    TCanvas& canvas = *Image1->Canvas();
    const TDecade decade = BeginAxis(canvas, lo, hi, RGBColor(red, green, blue));
    const TTickRange ticks = TickIndices(lo, hi, decade.step);
    const std::int32_t Y0 = ScreenY(y);
    Drawn.Add(TDrawnAxis{true, lo, hi, y, decade.k, ticks.first, ticks.last, {red, green, blue}});

    TOrientedTicks drawer(*this, canvas, decade.step, Y0, {true, kXLabelRight, kXLabelDown});
    // A tick at column X paints columns X - w + 1 .. X + 2 + the label's width, and rows
    // Y0 - 3 - (w - 1) .. Y0 + 4 + the line height.
    const std::int64_t w = drawer.PenWidth(), h = drawer.LineHeight();
    const std::int64_t W = Image1->Width(), H = Image1->Height();
    const bool rowsShow = std::int64_t(Y0) + 4 + h >= 0 && std::int64_t(Y0) - 3 - w <= H - 1;
    DrawVisibleTicks(ticks.first, ticks.last, rowsShow ? -3 - drawer.WidestLabel() : 1,
                     rowsShow ? W - 1 + w : 0, drawer);

    const std::int32_t Xh = ScreenX(hi);
    AxisText(*this, canvas, Offset(Xh, -40), Offset(Y0, 5), "*10");
    AxisText(*this, canvas, Offset(Xh, -20), Offset(Y0, 1), std::to_string(decade.k));
}

void TDraw2D::AxisY(double lo, double hi, double x, std::uint8_t red, std::uint8_t green,
                    std::uint8_t blue) {
    VerticalSegment(lo, hi, x, red, green, blue);
    TCanvas& canvas = *Image1->Canvas();
    const TDecade decade = BeginAxis(canvas, lo, hi, RGBColor(red, green, blue));
    const TTickRange ticks = TickIndices(lo, hi, decade.step);
    const std::int32_t X0 = ScreenX(x);
    Drawn.Add(TDrawnAxis{false, lo, hi, x, decade.k, ticks.first, ticks.last, {red, green, blue}});

    TOrientedTicks drawer(*this, canvas, decade.step, X0, {false, kYLabelUp, kYLabelRight});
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
    AxisText(*this, canvas, Offset(X0, 5), Offset(Yh, 10), "*10");
    AxisText(*this, canvas, Offset(X0, 25), Offset(Yh, 3), std::to_string(decade.k));
}
