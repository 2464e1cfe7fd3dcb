#include "plot/TickDrawing.h"

#include "numeric/MonotoneSearch.h"

namespace {

using i64 = std::int64_t;

std::optional<std::int32_t> TryPlace(TTickCallbacks& t, i64 i) {
    try {
        return t.Place(i);
    } catch (const EFloatFault&) {
        return std::nullopt;
    }
}

// The labels of run [a, e] that some later label of the run does not cover, in drawing order.
std::vector<i64> LabelsToDraw(i64 a, i64 e, TTickCallbacks& t) {
    std::vector<i64> candidates;
    if (!t.TabularDigits()) {
        for (i64 i = a; i <= e; ++i)
            candidates.push_back(i);
    } else {
        // Widths are equal within a class of equal sign and digit count: keep each class's last.
        i64 i = a;
        while (i <= e) {
            i64 classEnd;
            if (i < 0) {
                i64 magnitude = 1; // the smallest power of ten above -i, less one, bounds the class
                while (magnitude * 10 <= -i)
                    magnitude *= 10;
                classEnd = -magnitude;
            } else if (i == 0) {
                classEnd = 0;
            } else {
                i64 top = 9;
                while (top < i)
                    top = top * 10 + 9;
                classEnd = top;
            }
            const i64 take = std::min(e, classEnd);
            candidates.push_back(take);
            i = take + 1;
        }
    }
    std::vector<i64> kept;
    i64 widest = -1;
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        const i64 width = t.LabelWidth(std::to_string(*it));
        if (width > widest) {
            kept.push_back(*it);
            widest = width;
        }
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

} // namespace

void DrawVisibleTicks(i64 first, i64 last, i64 pixelLo, i64 pixelHi, TTickCallbacks& t) {
    const std::int32_t firstPixel = t.Place(first); // a fault here comes before any tick
    std::optional<i64> faultAt;
    if (!TryPlace(t, last)) {
        faultAt = FirstTrue(first + 1, last, [&](i64 i) { return !TryPlace(t, i); });
        last = *faultAt - 1;
    }

    if (first <= last && pixelLo <= pixelHi) {
        const bool rising = firstPixel <= t.Place(last);
        auto below = [&](i64 i) { return t.Place(i) < pixelLo; };
        auto above = [&](i64 i) { return t.Place(i) > pixelHi; };
        // Visible indices form one range, since the pixel is monotone in the index.
        const i64 from = rising ? FirstTrue(first, last, [&](i64 i) { return !below(i); })
                                : FirstTrue(first, last, [&](i64 i) { return !above(i); });
        const i64 to = rising ? FirstTrue(from, last, above) - 1 : FirstTrue(from, last, below) - 1;

        i64 i = from;
        std::optional<std::int32_t> placed; // the pixel of i, when the last run already knew it
        while (i <= to) {
            const std::int32_t pixel = placed ? *placed : t.Place(i);
            placed.reset();
            // Find the run's end: usually the next tick already moves on.
            i64 end = i;
            if (i < to && (placed = t.Place(i + 1)) == pixel) {
                placed.reset();
                i64 step = 1;
                while (end + step <= to && t.Place(end + step) == pixel) {
                    end += step;
                    step *= 2;
                }
                end = FirstTrue(end, std::min(end + step, to),
                                [&](i64 j) { return t.Place(j) != pixel; }) -
                      1;
            }
            // Mark then label, as each tick draws them: exact even where a label meets a mark.
            for (i64 j : LabelsToDraw(i, end, t)) {
                t.Mark(pixel);
                t.Label(pixel, j, std::to_string(j));
            }
            i = end + 1;
        }
    }
    if (faultAt) t.Place(*faultAt); // raises the fault a plain loop would have met there
}
