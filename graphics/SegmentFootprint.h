#pragma once
// Puts back, from a kept copy of the picture, every pixel a segment between two pixel centres may
// have drawn with a pen up to 2 wide: its rows, each over the columns the line crosses there, with
// a margin. What lies farther from the segment is left alone, so that undoing a few lines costs
// about what drawing them did.
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

#include <cstdint>
#include <vector>

// kept holds the picture's rows as Bytes() does, of the same size.
void RestoreSegmentFootprint(TBitmap& picture, const std::vector<std::uint8_t>& kept, TPoint a,
                             TPoint b);
