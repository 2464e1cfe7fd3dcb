#pragma once
// Integer line stepping, clipped before it steps.
//
// The line from (x0, y0) to (x1, y1) covers, for each step s = 0 .. max(|dx|, |dy|) - 1 along its
// major axis, the pixel whose minor coordinate is nearest to the exact line. A tie goes to the
// upper pixel on x-major lines and to the left pixel on y-major lines. The start pixel is drawn,
// the end pixel is not, and a zero-length line covers nothing.
//
// Only the steps whose pixel lies inside the clip box are visited, so the cost grows with the
// visible pixels (plus a logarithmic search), never with the line's length. All arithmetic is exact
// for endpoints anywhere in int32.
#include "graphics/WideInt.h"
#include "numeric/MonotoneSearch.h"

#include <algorithm>
#include <cstdint>

struct TClipBox {
    std::int64_t left, top, right, bottom; // inclusive bounds
};

namespace line_raster_detail {

using i64 = std::int64_t;

// ceil(num / den) for den > 0.
inline i64 CeilQuotient(wide::TWide num, i64 den) {
    // Lines shorter than 2^30 pixels stay in 64 bits, which divide several times faster.
    if (wide::FitsNarrow(num) && den < (i64(1) << 62)) {
        const i64 n = wide::Low(num);
        return n / den + (n % den > 0 ? 1 : 0);
    }
    return wide::CeilDiv(num, den);
}

// Offset of the minor coordinate at step s: ceil((2 s dMinor - aMajor) / (2 aMajor)).
inline i64 MinorOffset(i64 s, i64 dMinor, i64 aMajor) {
    return CeilQuotient(wide::Minus(wide::Product(2 * s, dMinor), wide::FromInt64(aMajor)),
                        2 * aMajor);
}

// Walks along the major axis; plot(major, minor) receives each visible pixel.
template <class Plot>
void WalkMajor(i64 major0, i64 minor0, i64 aMajor, int sMajor, i64 dMinor, i64 majorLo, i64 majorHi,
               i64 minorLo, i64 minorHi, Plot&& plot) {
    i64 sa = sMajor > 0 ? majorLo - major0 : major0 - majorHi;
    i64 sb = sMajor > 0 ? majorHi - major0 : major0 - majorLo;
    sa = std::max<i64>(sa, 0);
    sb = std::min<i64>(sb, aMajor - 1);
    if (sa > sb) return;

    auto minorAt = [&](i64 s) { return minor0 + MinorOffset(s, dMinor, aMajor); };
    auto inside = [&](i64 m) { return m >= minorLo && m <= minorHi; };
    if (inside(minorAt(sa)) && inside(minorAt(sb))) {
        // The minor coordinate is monotone, so every step between is inside as well.
    } else if (dMinor >= 0) {
        const i64 first = ::FirstTrue(sa, sb, [&](i64 s) { return minorAt(s) >= minorLo; });
        sb = ::FirstTrue(sa, sb, [&](i64 s) { return minorAt(s) > minorHi; }) - 1;
        sa = first;
    } else {
        const i64 first = ::FirstTrue(sa, sb, [&](i64 s) { return minorAt(s) <= minorHi; });
        sb = ::FirstTrue(sa, sb, [&](i64 s) { return minorAt(s) < minorLo; }) - 1;
        sa = first;
    }
    if (sa > sb) return;

    // Exact error term at the first visible step: rem = n * D - num, kept in [0, D).
    const i64 den = 2 * aMajor;
    const wide::TWide num = wide::Minus(wide::Product(2 * sa, dMinor), wide::FromInt64(aMajor));
    i64 n = CeilQuotient(num, den);
    i64 rem = wide::Low(wide::Minus(wide::Product(n, den), num));
    const i64 delta = 2 * dMinor;
    i64 major = major0 + (sMajor > 0 ? sa : -sa);
    // |delta| <= den, so each step wraps the error term at most once, one way for the line's
    // whole length: the wrap is worked out without a branch (a sign mask), as a line's steps
    // follow no pattern a branch predictor learns.
    if (delta >= 0) {
        for (i64 s = sa; s <= sb; ++s) {
            plot(major, minor0 + n);
            major += sMajor;
            rem -= delta;
            const i64 wrapped = rem >> 63; // -1 where rem fell below 0
            rem += den & wrapped;
            n -= wrapped;
        }
    } else {
        for (i64 s = sa; s <= sb; ++s) {
            plot(major, minor0 + n);
            major += sMajor;
            const i64 over = rem - delta - den;
            const i64 kept = over >> 63; // -1 where rem - delta stayed below den
            rem = over + (den & kept);
            n -= 1 + kept;
        }
    }
}

} // namespace line_raster_detail

// plot(x, y) is called for each pixel of the line that lies inside box.
template <class Plot>
void WalkClippedLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                     const TClipBox& box, Plot&& plot) {
    using line_raster_detail::i64;
    const i64 dx = i64(x1) - x0;
    const i64 dy = i64(y1) - y0;
    const i64 adx = dx < 0 ? -dx : dx;
    const i64 ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0) return;
    if (box.left > box.right || box.top > box.bottom) return;
    if (adx >= ady) {
        line_raster_detail::WalkMajor(x0, y0, adx, dx > 0 ? 1 : -1, dy, box.left, box.right,
                                      box.top, box.bottom, [&](i64 x, i64 y) { plot(x, y); });
    } else {
        line_raster_detail::WalkMajor(y0, x0, ady, dy > 0 ? 1 : -1, dx, box.top, box.bottom,
                                      box.left, box.right, [&](i64 y, i64 x) { plot(x, y); });
    }
}
