#include "graphics/NearestScale.h"

#include <cstring>
#include <vector>

namespace {

int SourceOf(int d, int source, int target) {
    return int(std::int64_t(d) * source / target);
}

} // namespace

void ScaleNearest(const std::uint8_t* source, int sourceWidth, int sourceHeight,
                  std::size_t sourceStride, std::uint8_t* target, int targetWidth, int targetHeight,
                  std::size_t targetStride) {
    if (sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0) return;
    std::vector<std::size_t> column(static_cast<std::size_t>(targetWidth));
    for (int x = 0; x < targetWidth; ++x)
        column[std::size_t(x)] = std::size_t(SourceOf(x, sourceWidth, targetWidth)) * 3;
    int previous = -1;
    for (int y = 0; y < targetHeight; ++y) {
        std::uint8_t* out = target + std::size_t(y) * targetStride;
        const int sy = SourceOf(y, sourceHeight, targetHeight);
        if (sy == previous) {
            std::memcpy(out, out - targetStride, std::size_t(targetWidth) * 3);
            continue;
        }
        const std::uint8_t* in = source + std::size_t(sy) * sourceStride;
        for (int x = 0; x < targetWidth; ++x)
            std::memcpy(out + std::size_t(x) * 3, in + column[std::size_t(x)], 3);
        previous = sy;
    }
}
