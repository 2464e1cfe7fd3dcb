#pragma once
// Pixels at fixed places of a picture of one size, in a few colours, kept to be put onto such a
// picture again and again: what a drawing of opaque lines leaves, without stepping the lines.
// Each colour's pixels are put row by row, top to bottom, so that the picture is walked in the
// order it lies in memory; a later colour's pixels go over an earlier one's.
#include "graphics/Color.h"

#include <cstdint>
#include <vector>

class TBitmap;

class TPixelLayer {
public:
    // Nothing kept, for pictures of this size.
    void Reset(int width, int height);
    // The pixels of `marks` (of the layer's size) that are not black, to be put in this colour
    // over those added before. False, and nothing added, where the marks are of another size or
    // too large for the layer's offsets.
    bool Add(const TBitmap& marks, TColor colour);
    // The kept pixels put onto a picture of the layer's size; one of another size is left alone.
    void PutOn(TBitmap& picture) const;

private:
    // Runs of at least kLongRun pixels along a row are filled as a whole; shorter ones pixel by
    // pixel. Both as byte offsets into the picture, in row order.
    static constexpr std::uint32_t kLongRun = 8;
    struct TRun {
        std::uint32_t at, pixels;
    };
    struct TColoured {
        TColor colour;
        std::vector<TRun> runs;
        std::vector<std::uint32_t> pixels;
    };

    int width_ = 0, height_ = 0;
    std::vector<TColoured> colours_;
};
