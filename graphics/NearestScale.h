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
