#pragma once
// The drawing window's picture as it stood at one moment of a drawing: its pixels, the canvas's
// state and the record of what was drawn. A later drawing starts again from there by putting back
// only the pixels it covered since.
#include "graphics/CanvasState.h"
#include "plot/Graph2d_2005.h"

#include <cstdint>
#include <vector>

class TKeptPicture {
public:
    void Keep(const TDraw2D& draw);
    // Whether the picture is still of the kept one's size.
    bool Fits(const TBitmap& picture) const { return picture.Bytes().size() == pixels_.size(); }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // The kept pixels of the box of pixels (inclusive) put back; an empty box puts back nothing.
    void RestoreBox(TBitmap& picture, std::int64_t left, std::int64_t top, std::int64_t right,
                    std::int64_t bottom) const;
    // The canvas's state and the record as they were kept.
    void RestoreState(TDraw2D& draw) const;

private:
    std::vector<std::uint8_t> pixels_;
    TCanvasState canvas_;
    TPictureRecord record_;
};
