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
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// The visible steps sa..sb of a walk along the major axis, with the minor offset n at sa and the
// exact error term there: rem = n * den - num, kept in [0, den), stepped by delta a step.
struct TMajorPlan {
    i64 sa, sb, n, rem, den, delta;
};

inline bool PlanMajor(i64 major0, i64 minor0, i64 aMajor, int sMajor, i64 dMinor, i64 majorLo,
                      i64 majorHi, i64 minorLo, i64 minorHi, TMajorPlan& plan) {
    i64 sa = sMajor > 0 ? majorLo - major0 : major0 - majorHi;
    i64 sb = sMajor > 0 ? majorHi - major0 : major0 - majorLo;
    sa = std::max<i64>(sa, 0);
    sb = std::min<i64>(sb, aMajor - 1);
    if (sa > sb) return false;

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
    if (sa > sb) return false;

    const i64 den = 2 * aMajor;
    const wide::TWide num = wide::Minus(wide::Product(2 * sa, dMinor), wide::FromInt64(aMajor));
    const i64 n = CeilQuotient(num, den);
    plan = {sa, sb, n, wide::Low(wide::Minus(wide::Product(n, den), num)), den, 2 * dMinor};
    return true;
}

// Walks along the major axis; plot(major, minor) receives each visible pixel.
template <class Plot>
void WalkMajor(i64 major0, i64 minor0, i64 aMajor, int sMajor, i64 dMinor, i64 majorLo, i64 majorHi,
               i64 minorLo, i64 minorHi, Plot&& plot) {
    TMajorPlan p;
    if (!PlanMajor(major0, minor0, aMajor, sMajor, dMinor, majorLo, majorHi, minorLo, minorHi, p))
        return;
    i64 n = p.n, rem = p.rem;
    const i64 den = p.den, delta = p.delta;
    i64 major = major0 + (sMajor > 0 ? p.sa : -p.sa);
    // |delta| <= den, so each step wraps the error term at most once, one way for the line's
    // whole length: the wrap is worked out without a branch (a sign mask), as a line's steps
    // follow no pattern a branch predictor learns.
    if (delta >= 0) {
        for (i64 s = p.sa; s <= p.sb; ++s) {
            plot(major, minor0 + n);
            major += sMajor;
            rem -= delta;
            const i64 wrapped = rem >> 63; // -1 where rem fell below 0
            rem += den & wrapped;
            n -= wrapped;
        }
    } else {
        for (i64 s = p.sa; s <= p.sb; ++s) {
            plot(major, minor0 + n);
            major += sMajor;
            const i64 over = rem - delta - den;
            const i64 kept = over >> 63; // -1 where rem - delta stayed below den
            rem = over + (den & kept);
            n -= 1 + kept;
        }
    }
}

// A hint that the bytes at base + offset will soon be written: rows far apart in the picture are
// then fetched while the pixels before them are painted. Any address will do, as a prefetch
// never faults, and changes no byte.
inline void WillWrite(const std::uint8_t* base, std::ptrdiff_t offset) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(base) +
                                                     std::uintptr_t(offset)),
                       1);
#else
    (void)base;
    (void)offset;
#endif
}
// How many steps ahead a line's walk asks for its pixels.
constexpr std::int64_t kStepsAhead = 16;

// The same steps, writing three bytes at each visible pixel of an image whose pixel (major,
// minor) starts at base + major * majorBytes + minor * minorBytes: an offset moved along, with
// no multiplication a pixel.
inline void PaintMajor(i64 major0, i64 minor0, i64 aMajor, int sMajor, i64 dMinor, i64 majorLo,
                       i64 majorHi, i64 minorLo, i64 minorHi, std::uint8_t* base,
                       std::ptrdiff_t majorBytes, std::ptrdiff_t minorBytes,
                       const std::uint8_t (&bytes)[3]) {
    TMajorPlan p;
    if (!PlanMajor(major0, minor0, aMajor, sMajor, dMinor, majorLo, majorHi, minorLo, minorHi, p))
        return;
    const i64 den = p.den, delta = p.delta;
    const i64 major = major0 + (sMajor > 0 ? p.sa : -p.sa);
    // An offset rather than a pointer: the step past the last pixel may leave the image.
    std::ptrdiff_t at =
        std::ptrdiff_t(major) * majorBytes + std::ptrdiff_t(minor0 + p.n) * minorBytes;
    const std::ptrdiff_t along = sMajor > 0 ? majorBytes : -majorBytes;
    const std::uint8_t b2 = bytes[2];
    std::uint16_t b01;
    std::memcpy(&b01, bytes, 2);
    // Where the line will be that many steps on, near enough for a hint.
    const std::ptrdiff_t ahead = std::ptrdiff_t(kStepsAhead) * along +
                                 std::ptrdiff_t(kStepsAhead * p.delta / p.den) * minorBytes;
    // The steps come in runs, painted without an error term. The error term (rem, or
    // den - 1 - rem where the minor coordinate falls) lies in [0, den) and is lowered by |delta|
    // a step; the minor coordinate moves where it falls below 0. Steeper than half way the walk
    // is read the other way round: diagonal steps, and a straight one where den - 1 less the term,
    // lowered by den - |delta| a step, falls below 0. Either way, with u the term and a what
    // lowers it, the first run is u / a + 1 steps long and every later one q or q + 1
    // (den = q a + r), as e (its start's term less den - a) and r together reach a.
    const i64 a0 = delta >= 0 ? delta : -delta;
    const std::ptrdiff_t across = delta >= 0 ? minorBytes : -minorBytes;
    const i64 u0 = delta >= 0 ? p.rem : den - 1 - p.rem;
    const bool diagonal = 2 * a0 > den;
    const i64 a = diagonal ? den - a0 : a0;
    const i64 u = diagonal ? den - 1 - u0 : u0;
    const std::ptrdiff_t step = diagonal ? along + across : along;
    const std::ptrdiff_t turn = diagonal ? -across : across;
    i64 left = p.sb - p.sa + 1;
    if (a != 0 && den / a < 4) {
        // Runs this short end too often for a predictor to learn where: a step at a time, the
        // term lowered and wrapped by a sign mask, with no branch but the loop's own.
        i64 term = u0;
        for (; left > 0; --left) {
            WillWrite(base, at + ahead);
            std::memcpy(base + at, &b01, 2);
            base[at + 2] = b2;
            term -= a0;
            const i64 wrapped = term >> 63; // -1 where the term fell below 0
            term += den & wrapped;
            at += along + (across & std::ptrdiff_t(wrapped));
        }
        return;
    }
    i64 run = a == 0 ? left : u / a + 1;
    i64 e = a == 0 ? 0 : u % a;
    const i64 q = a == 0 ? 0 : den / a, r = a == 0 ? 0 : den % a;
    for (;;) {
        const i64 steps = run < left ? run : left;
        for (i64 s = 0; s < steps; ++s) {
            // Two stores a pixel rather than three: the store buffer, not the count, sets the pace.
            WillWrite(base, at + ahead);
            std::memcpy(base + at, &b01, 2);
            base[at + 2] = b2;
            at += step;
        }
        left -= steps;
        if (left == 0) return;
        at += turn;
        // Without a branch: which of the two lengths follows no pattern a predictor learns.
        const i64 over = e + r - a;
        const i64 shorter = over >> 63; // -1 where r + e stayed below a
        run = q + 1 + shorter;
        e = over + (a & shorter);
    }
}

} // namespace line_raster_detail

namespace line_raster_detail {

// What every line shares before it is walked: nothing for a single point or an empty box; else
// alongX(length, step, dy) where x is the major axis, alongY(length, step, dx) where y is.
template <class AlongX, class AlongY>
void ByMajorAxis(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                 const TClipBox& box, AlongX&& alongX, AlongY&& alongY) {
    const i64 dx = i64(x1) - x0;
    const i64 dy = i64(y1) - y0;
    const i64 adx = dx < 0 ? -dx : dx;
    const i64 ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0) return;
    if (box.left > box.right || box.top > box.bottom) return;
    if (adx >= ady)
        alongX(adx, dx > 0 ? 1 : -1, dy);
    else
        alongY(ady, dy > 0 ? 1 : -1, dx);
}

} // namespace line_raster_detail

// plot(x, y) is called for each pixel of the line that lies inside box.
template <class Plot>
void WalkClippedLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                     const TClipBox& box, Plot&& plot) {
    using namespace line_raster_detail;
    ByMajorAxis(
        x0, y0, x1, y1, box,
        [&](i64 length, int step, i64 dy) {
            WalkMajor(x0, y0, length, step, dy, box.left, box.right, box.top, box.bottom,
                      [&](i64 x, i64 y) { plot(x, y); });
        },
        [&](i64 length, int step, i64 dx) {
            WalkMajor(y0, x0, length, step, dx, box.top, box.bottom, box.left, box.right,
                      [&](i64 y, i64 x) { plot(x, y); });
        });
}

// As WalkClippedLine, writing the three bytes at each pixel (x, y) inside the box of an image
// whose pixel (x, y) starts at pixels + y * rowBytes + x * 3.
inline void PaintClippedLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                             const TClipBox& box, std::uint8_t* pixels, std::ptrdiff_t rowBytes,
                             const std::uint8_t (&bytes)[3]) {
    using namespace line_raster_detail;
    ByMajorAxis(
        x0, y0, x1, y1, box,
        [&](i64 length, int step, i64 dy) {
            PaintMajor(x0, y0, length, step, dy, box.left, box.right, box.top, box.bottom, pixels,
                       3, rowBytes, bytes);
        },
        [&](i64 length, int step, i64 dx) {
            PaintMajor(y0, x0, length, step, dx, box.top, box.bottom, box.left, box.right, pixels,
                       rowBytes, 3, bytes);
        });
}
