#pragma once
// Monochrome glyphs for one face at one size, rendered once by FreeType and then reused.
//
// Glossary: the box of a text is its advance width (sum of the glyph advances) by the line height
// (ascent + descent); the baseline sits ascent pixels below the box's top.
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class EFontUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A horizontal stretch of set pixels, relative to the glyph's top-left.
struct TInkRun {
    int row, first, end; // columns [first, end)
};

struct TGlyph {
    int left = 0; // from the pen position to the bitmap's first column
    int top = 0;  // from the baseline up to the bitmap's first row
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<TInkRun> ink; // row by row, left to right
};

class TGlyphFont {
public:
    // The face fontconfig finds for family, or DejaVu Sans where it has no such family.
    // Text is measured at pointSize points on a 96 dpi screen. Throws EFontUnavailable.
    static const TGlyphFont& Get(const std::string& family, int pointSize);

    ~TGlyphFont();
    int Ascent() const { return ascent_; }
    int LineHeight() const { return ascent_ + descent_; }
    const std::string& Family() const { return family_; }
    // Each byte of a text is one character (Latin-1).
    const TGlyph& Glyph(unsigned char ch) const;
    std::int64_t TextWidth(const std::string& text) const;

private:
    struct Face;
    TGlyphFont(const std::string& file, int faceIndex, const std::string& family, int pointSize);

    std::unique_ptr<Face> face_;
    std::string family_;
    int ascent_ = 0;
    int descent_ = 0;
    mutable std::array<std::unique_ptr<TGlyph>, 256> glyphs_;
};
