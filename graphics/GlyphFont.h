#pragma once
// The picture's one face: DejaVu Sans at 8 points on a 96 dpi screen, monochrome, rendered by
// FreeType on the build machine into a table compiled into the program (see glyph-table/). Every
// font the canvas is asked for draws with it, so the picture is the same on every machine and
// nothing is looked up or rasterised at run time.
//
// Glossary: the box of a text is its advance width (sum of the glyph advances) by the line height
// (ascent + descent); the baseline sits ascent pixels below the box's top.
#include <array>
#include <cstdint>
#include <span>
#include <string>

// A horizontal stretch of set pixels, relative to the glyph's top-left.
struct TInkRun {
    std::uint8_t row, first, end; // columns [first, end)
};

struct TGlyph {
    int left = 0; // from the pen position to the bitmap's first column
    int top = 0;  // from the baseline up to the bitmap's first row
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::span<const TInkRun> ink; // row by row, left to right
};

class TGlyphFont {
public:
    // The built-in face.
    static const TGlyphFont& BuiltIn();

    constexpr TGlyphFont(const char* family, int pointSize, int ascent, int descent,
                         const std::array<TGlyph, 256>& glyphs)
        : family_(family), pointSize_(pointSize), ascent_(ascent), descent_(descent),
          glyphs_(glyphs) {}

    int Ascent() const { return ascent_; }
    int LineHeight() const { return ascent_ + descent_; }
    const char* Family() const { return family_; }
    int PointSize() const { return pointSize_; }
    // Each byte of a text is one character (Latin-1).
    const TGlyph& Glyph(unsigned char ch) const { return glyphs_[ch]; }
    std::int64_t TextWidth(const std::string& text) const;

private:
    const char* family_;
    int pointSize_;
    int ascent_;
    int descent_;
    std::array<TGlyph, 256> glyphs_;
};
