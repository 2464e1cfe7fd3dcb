#pragma once
// Scaling a picture for a display whose pixels are smaller than the picture's: nearest neighbour,
// never smoothed. Target pixel d shows source pixel floor(d * source / target), so a whole
// factor k gives k x k blocks, and any target at least as large as the source shows every source
// pixel, one or two target pixels wide.
#include <cstddef>
#include <cstdint>

// Both images are rows of 3-byte pixels; target sizes below 1 draw nothing.
void ScaleNearest(const std::uint8_t* source, int sourceWidth, int sourceHeight,
                  std::size_t sourceStride, std::uint8_t* target, int targetWidth, int targetHeight,
                  std::size_t targetStride);

// Where a picture shown whole and as large as it fits lies on a screen, in screen pixels: the
// screen's height (or width) filled, in the middle of the other. A whole factor of the picture
// that fills it gives whole blocks; any other, nearest neighbour.
struct TScreenPlace {
    int left, top, width, height;
};
TScreenPlace FitOnScreen(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight);
// The picture pixel (along one axis) that the screen pixel at position shows, as ScaleNearest
// chooses it; beyond the place's edges, the pixels beyond the picture's, as a drag goes on past
// them.
int PicturePixelAt(int position, int placeStart, int placeSize, int pictureSize);
