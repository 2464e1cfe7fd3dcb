#include "graphics/GlyphFont.h"

std::int64_t TGlyphFont::TextWidth(const std::string& text) const {
    std::int64_t width = 0;
    for (unsigned char ch : text)
        width += glyphs_[ch].advance;
    return width;
}
