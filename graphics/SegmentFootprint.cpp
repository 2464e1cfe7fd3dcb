#include "SegmentFootprint.h"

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
    const std::size_t rowBytes = picture.RowBytes();
    for (std::int64_t y = top; y <= bottom; ++y) {
        double lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
        if (dy != 0) {
            // Where the line is at the rows a margin above and below, kept within its ends.
            const auto at = [&](double row) {
                const double t = std::clamp((row - a.Y) / dy, 0.0, 1.0);
                return a.X + t * dx;
            };
            const double x1 = at(double(y - kMargin)), x2 = at(double(y + kMargin));
            lo = std::min(x1, x2);
            hi = std::max(x1, x2);
        }
        const std::int64_t from =
            std::int64_t(std::clamp(std::floor(lo) - kMargin, 0.0, double(width - 1)));
        const std::int64_t to =
            std::int64_t(std::clamp(std::ceil(hi) + kMargin, 0.0, double(width - 1)));
        if (from > to) continue;
        const std::size_t at = std::size_t(y) * rowBytes + std::size_t(from) * 3;
        std::memcpy(picture.Data() + at, kept.data() + at, std::size_t(to - from + 1) * 3);
    }
}
