#pragma once
// Painting text: an opaque box in the paper colour, the text's advance width by the font's line
// height, with the glyphs' ink on it. Short labels are kept as finished images, so that drawing
// the same label again costs a copy of its rows.
#include "graphics/Color.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

class TGlyphFont;

// Rows of 3-byte pixels.
struct TPixelSurface {
    std::uint8_t* pixels;
    std::size_t stride;
    std::int64_t width, height;
};

// Paints text with the box's top-left at (x, y), clipped to the surface.
void PaintText(const TPixelSurface& surface, std::int64_t x, std::int64_t y,
               const std::string& text, const TGlyphFont& font, TColor paper, TColor ink);

class TLabelCache {
public:
    // Paints as PaintText does.
    void Paint(const TPixelSurface& surface, std::int64_t x, std::int64_t y,
               const std::string& text, const TGlyphFont& font, TColor paper, TColor ink);

private:
    struct Label {
        std::int64_t width = 0, height = 0;
        std::string pixels;
    };
    static constexpr std::size_t kMaxText = 64;
    static constexpr std::size_t kMaxLabels = 512;

    const TGlyphFont* font_ = nullptr;
    std::unordered_map<std::string, Label> labels_;
};
