#pragma once
// Drawing on a TBitmap: a pen for lines and outlines, a brush for fills and text boxes, a font for
// text. Coordinates are int32 pixels anywhere; what falls outside the picture is clipped.
#include "graphics/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class TBitmap;
class TLabelCache;

struct TPen {
    TColor Color = clBlack;
    int Width = 1; // widths below 1 draw as 1
};

struct TBrush {
    TColor Color = clWhite;
};

// Name and Size are kept as set, but every text draws with the built-in face (GlyphFont.h),
// whatever they say, so the picture never depends on the fonts a machine has.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8; // points, on a 96 dpi screen
    TColor Color = clBlack;
};

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen* const Pen = &pen_;
    TBrush* const Brush = &brush_;
    TFont* const Font = &font_;
    TPoint PenPos() const { return penPos_; }

    void MoveTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }
    // Draws from the current position to (x, y) without the end pixel; (x, y) becomes current.
    // With a pen of width w, each pixel of the one-pixel line paints the w x w block whose
    // bottom-right pixel it is.
    void LineTo(std::int32_t x, std::int32_t y);
    // Fills [x1, x2) x [y1, y2) with the brush (corners in any order) and outlines that box
    // with pen-width bands in the pen colour.
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // An opaque brush-coloured box of the text's width by the font's line height, top-left at
    // (x, y), with the glyphs in the font colour; the current position moves to its right end.
    void TextOut(std::int32_t x, std::int32_t y, const std::string& text);
    // Moves each pixel inside the polygon a quarter of the way to the brush colour, so that what
    // lies under a light fill still shows. A pixel is inside where its centre is (the vertices
    // are pixel centres; even-odd; each row's span includes its left end, not its right).
    void TintPolygon(std::span<const TPoint> points);
    std::int32_t TextWidth(const std::string& text);
    std::int32_t TextHeight();

private:
    TBitmap& bitmap_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    TPoint penPos_;
    std::unique_ptr<TLabelCache> labels_;
};
