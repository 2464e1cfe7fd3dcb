#include "plot/AxisLabelRoom.h"

#include "graphics/GlyphFont.h"
#include "plot/AxisTicks.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A box's pixels [lo, hi) along one direction.
struct TSpan {
    double lo, hi;
};

// How far a box sticking out over [0, size) on the low side and the high side reaches past
// a pixel in from the edge; nothing for a box wholly inside or wholly outside.
void Reach(TSpan box, double size, double& low, double& high) {
    if (box.hi <= 0 || box.lo >= size) return; // wholly off the picture
    if (box.lo < 1) low = std::max(low, 1 - box.lo);
    if (box.hi > size - 1) high = std::max(high, box.hi - (size - 1));
}

} // namespace

TLabelRoom LabelRoomNeeded(double xmin, double xmax, double ymin, double ymax, std::int64_t width,
                           std::int64_t height) {
    TLabelRoom room;
    if (!(xmin < xmax && ymin < ymax) || width <= 0 || height <= 0) return room;
    const TGlyphFont& font = TGlyphFont::BuiltIn();
    const double h = font.LineHeight();
    const double W = double(width), H = double(height);
    const double scaleX = W / (xmax - xmin), scaleY = H / (ymax - ymin);
    auto screenX = [&](double x) { return std::round(scaleX * (x - xmin)); };
    auto screenY = [&](double y) { return std::round(scaleY * (ymax - y)); };
    const double x0 = screenX(0), y0 = screenY(0);
    // A box is cut where it reaches over an edge: in both directions it must lie on the picture
    // or off it, so each box is measured along both.
    auto box = [&](double left, double top, double w) {
        const TSpan across{left, left + w}, down{top, top + h};
        // Only a box some of whose rows (columns) show can be cut across (down).
        if (down.hi > 0 && down.lo < H) Reach(across, W, room.left, room.right);
        if (across.hi > 0 && across.lo < W) Reach(down, H, room.top, room.bottom);
    };
    const TDecade dx = SearchDecade(xmin, xmax), dy = SearchDecade(ymin, ymax);
    const TTickRange tx = TickIndices(xmin, xmax, dx.step), ty = TickIndices(ymin, ymax, dy.step);
    // Past the largest step (1e30) a window can hold billions of ticks, whose labels run into one
    // line anyway: no room is worked out for them, rather than a count that takes hours.
    constexpr std::int64_t kMostTicks = 1000;
    if (tx.last - tx.first > kMostTicks || ty.last - ty.first > kMostTicks) return room;
    for (std::int64_t i = tx.first; i <= tx.last; ++i) {
        const std::string text = std::to_string(i);
        box(screenX(double(i) * dx.step) + kXLabelRight, y0 + kXLabelDown,
            double(font.TextWidth(text)));
    }
    for (std::int64_t i = ty.first; i <= ty.last; ++i) {
        const std::string text = std::to_string(i);
        box(x0 + kYLabelRight, screenY(double(i) * dy.step) + kYLabelUp,
            double(font.TextWidth(text)));
    }
    // The notes, "*10" and its exponent, at the axes' far ends.
    const double xEnd = screenX(xmax), yEnd = screenY(ymax);
    box(xEnd - 40, y0 + 5, double(font.TextWidth("*10")));
    box(xEnd - 20, y0 + 1, double(font.TextWidth(std::to_string(dx.k))));
    box(x0 + 5, yEnd + 10, double(font.TextWidth("*10")));
    box(x0 + 25, yEnd + 3, double(font.TextWidth(std::to_string(dy.k))));
    return room;
}
