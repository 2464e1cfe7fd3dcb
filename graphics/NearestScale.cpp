/*
 * Scales RGB pictures by nearest neighbour and works out where a picture sits on a screen and
 * which picture pixel lies under a screen position. ScaleNearest looks its columns up in a table
 * built once, then fills the target from the top down, since a repeated row is copied from the one
 * above. PicturePixelAt uses the same rounding as the scaler, so a position maps back to the pixel
 * drawn there.
 */
#include "graphics/NearestScale.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

int SourceOf(int d, int source, int target) {
    // Multiplied in 64 bits before dividing: 2 pixels over 5 give 0, 0, 0, 1, 1. While d is below
    // target, the result stays below source.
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
    // No source row is -1, so the first target row is always built from the source and never reads
    // above the target.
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

TScreenPlace FitOnScreen(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return {0, 0, 0, 0};
    int width = screenWidth, height = screenHeight;
    // Whichever side runs out first sets the scale; the other is rounded down to stay on screen.
    if (std::int64_t(screenWidth) * pictureHeight <= std::int64_t(screenHeight) * pictureWidth)
        height = std::max(1, int(std::int64_t(screenWidth) * pictureHeight / pictureWidth));
    else
        width = std::max(1, int(std::int64_t(screenHeight) * pictureWidth / pictureHeight));
    // A 320 x 200 picture on 1920 x 1080 is limited by height: width 1080 * 320 / 200 = 1728, left
    // (1920 - 1728) / 2 = 96.
    return {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}

int PicturePixelAt(int position, int placeStart, int placeSize, int pictureSize) {
    if (placeSize <= 0) return 0;
    // With that place, position 95 gives -320, which plain division by 1728 would turn into 0, the
    // picture's first column.
    const std::int64_t scaled = (std::int64_t(position) - placeStart) * pictureSize;
    // Rounded down on both sides of the edge, so that the pixel left of the picture is -1.
    const std::int64_t pixel =
        scaled >= 0 ? scaled / placeSize : -((-scaled + placeSize - 1) / placeSize);
    return int(pixel);
}
