/*
 * Sums a text's glyph advances in 64 bits; empty text gives 0.
 */
#include "graphics/GlyphFont.h"

std::int64_t TGlyphFont::TextWidth(const std::string& text) const {
    std::int64_t width = 0;
    for (const char c : text)
        width += glyphs_[static_cast<unsigned char>(c)].advance;
    return width;
}
