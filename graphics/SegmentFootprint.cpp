#include "graphics/SegmentFootprint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Two pixels either way cover the walk's rounding and the wide pen's block, up and to the left.
constexpr std::int64_t kMargin = 2;

} // namespace

void RestoreSegmentFootprint(TBitmap& picture, const std::vector<std::uint8_t>& kept, TPoint a,
                             TPoint b) {
    const std::int64_t width = picture.Width(), height = picture.Height();
    if (width <= 0 || height <= 0 || kept.size() != picture.Bytes().size()) return;
    const std::int64_t top = std::max<std::int64_t>(std::min(a.Y, b.Y) - kMargin, 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::max(a.Y, b.Y) + kMargin, height - 1);
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    // The columns the line may touch at all, and how far it travels across within the margin's
    // rows either way.
    const double left = std::min(a.X, b.X) - kMargin, right = std::max(a.X, b.X) + kMargin;
    const double slope = dy == 0 ? 0 : dx / dy;
    const double reach = dy == 0 ? 0 : std::abs(slope) * kMargin + kMargin;
    const std::size_t rowBytes = picture.RowBytes();
    const double lastColumn = double(width - 1);
    for (std::int64_t y = top; y <= bottom; ++y) {
        double lo = left, hi = right;
        if (dy != 0) {
            const double centre = a.X + (double(y) - a.Y) * slope;
            lo = std::max(lo, centre - reach);
            hi = std::min(hi, centre + reach);
        }
        lo = std::floor(std::max(lo, 0.0));
        hi = std::ceil(std::min(hi, lastColumn));
        if (lo > hi) continue;
        const std::size_t at = std::size_t(y) * rowBytes + std::size_t(lo) * 3;
        picture.NoteWrite(std::int64_t(lo), y, std::int64_t(hi) + 1, y + 1);
        std::memcpy(picture.DataNotedByWriter() + at, kept.data() + at,
                    std::size_t(hi - lo + 1) * 3);
    }
}
