#pragma once
// Pixels at fixed places of a picture of one size, in a few colours, kept to be put onto such a
// picture again and again: what a drawing of opaque lines leaves, without stepping the lines.
// Each colour's pixels are put tile by tile of the picture's notes of writes (TBitmap::kTile), so
// that the picture is walked about in the order it lies in memory; a later colour's pixels go over
// an earlier one's. Put onto the picture it was last put on, only the tiles written since are
// put again: the others still hold the layer's pixels.
#include "graphics/Bitmap.h"
#include "graphics/Color.h"

#include <array>
#include <cstdint>
#include <vector>

class TPixelLayer {
public:
    // Nothing kept, for pictures of this size.
    void Reset(int width, int height);
    // The pixels of `marks` (of the layer's size) that are not black, to be put in this colour
    // over those added before. False, and nothing added, where the marks are of another size or
    // too large for the layer's offsets.
    bool Add(const TBitmap& marks, TColor colour);
    // The kept pixels put onto a picture of the layer's size; one of another size is left alone.
    // Its pixels are noted as written, for others who keep pixels on the picture; a checkpoint
    // of the picture then says where they may have been written over since.
    void PutOn(TBitmap& picture);

private:
    // A run of pixels along a row, within one tile, as a byte offset into the picture; single
    // pixels apart, as they are most of a grid's and cost less to put one by one.
    struct TRun {
        std::uint32_t at, pixels;
    };
    struct TColoured {
        TColor colour;
        std::vector<TRun> runs;
        std::vector<std::uint32_t> pixels;
        // Where each tile's runs and pixels start, a tile at a time: one more than the tiles.
        std::vector<std::uint32_t> tileRuns, tilePixels;
        // The same pixels in rows' whole runs, those of at least kLongRun pixels, and single
        // pixels: for putting all of them at once.
        std::vector<TRun> wholeRuns;
        std::vector<std::uint32_t> wholePixels;
    };
    static constexpr std::uint32_t kLongRun = 8;
    static void PutWhole(std::uint8_t* base, const TColoured& set,
                         const std::array<std::uint8_t, 3 * TBitmap::kTile>& pattern,
                         std::uint16_t red_green, std::uint8_t blue);

    int width_ = 0, height_ = 0;
    std::vector<TColoured> colours_;
    // Taken of the picture the pixels were last put on, just after.
    TBitmap::TCheckpoint putAt_;
};
