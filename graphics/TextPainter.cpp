/*
 * Draws one line of text as a filled paper box with ink runs on top, clipped to a 3-byte-per-pixel
 * surface. PaintText does this directly; TLabelCache::Paint has it draw a label once into memory,
 * then copies the visible rectangle on each later call. The cached labels all belong to one font,
 * the one last used.
 */
#include "graphics/TextPainter.h"

#include "graphics/GlyphFont.h"

#include <algorithm>
#include <cstring>

namespace {

// The box is half open: x1 and y1 lie just outside it. Clipping comes before any pointer is
// formed, so negative corners never reach the unsigned casts.
void FillBox(const TPixelSurface& s, std::int64_t x0, std::int64_t y0, std::int64_t x1,
             std::int64_t y1, TColor color) {
    x0 = std::max<std::int64_t>(x0, 0);
    y0 = std::max<std::int64_t>(y0, 0);
    x1 = std::min(x1, s.width);
    y1 = std::min(y1, s.height);
    if (x0 >= x1 || y0 >= y1) return;
    const std::uint8_t rgb[3] = {RedOf(color), GreenOf(color), BlueOf(color)};
    std::uint8_t* first = s.pixels + std::size_t(y0) * s.stride + std::size_t(x0) * 3;
    const std::size_t span = std::size_t(x1 - x0) * 3;
    // Only the top row is set pixel by pixel; the rows below are copies of it.
    for (std::size_t i = 0; i < span; i += 3)
        std::memcpy(first + i, rgb, 3);
    for (std::int64_t y = y0 + 1; y < y1; ++y)
        std::memcpy(s.pixels + std::size_t(y) * s.stride + std::size_t(x0) * 3, first, span);
}

} // namespace

void PaintText(const TPixelSurface& s, std::int64_t x, std::int64_t y, const std::string& text,
               const TGlyphFont& font, TColor paper, TColor ink) {
    const std::int64_t boxRight = x + font.TextWidth(text);
    const std::int64_t boxBottom = y + font.LineHeight();
    FillBox(s, x, y, boxRight, boxBottom, paper);

    // Ink is clipped to the box as well as to the surface.
    const std::int64_t clipLeft = std::max<std::int64_t>(x, 0);
    const std::int64_t clipTop = std::max<std::int64_t>(y, 0);
    const std::int64_t clipRight = std::min(boxRight, s.width);
    const std::int64_t clipBottom = std::min(boxBottom, s.height);
    if (clipLeft >= clipRight || clipTop >= clipBottom) return;
    const std::uint8_t rgb[3] = {RedOf(ink), GreenOf(ink), BlueOf(ink)};
    const std::int64_t baseline = y + font.Ascent();
    std::int64_t penX = x;
    // The cast keeps bytes above 127 from becoming negative glyph numbers where char is signed.
    for (const char c : text) {
        if (penX >= clipRight) break;
        const TGlyph& g = font.Glyph(static_cast<unsigned char>(c));
        const std::int64_t gx = penX + g.left;
        const std::int64_t gy = baseline - g.top;
        // Advanced before the skip below, so a glyph hidden on the left still takes up its width.
        penX += g.advance;
        if (gx + g.width <= clipLeft) continue;
        for (const TInkRun& run : g.ink) {
            const std::int64_t py = gy + run.row;
            if (py < clipTop || py >= clipBottom) continue;
            // A run wholly outside the clip ends with first at or past end, and the loop draws
            // nothing.
            const std::int64_t first = std::max<std::int64_t>(gx + run.first, clipLeft);
            const std::int64_t end = std::min<std::int64_t>(gx + run.end, clipRight);
            std::uint8_t* row = s.pixels + std::size_t(py) * s.stride;
            for (std::int64_t px = first; px < end; ++px)
                std::memcpy(row + px * 3, rgb, 3);
        }
    }
}

void TLabelCache::Paint(const TPixelSurface& s, std::int64_t x, std::int64_t y,
                        const std::string& text, const TGlyphFont& font, TColor paper, TColor ink) {
    if (text.size() > kMaxText) {
        PaintText(s, x, y, text, font, paper, ink);
        return;
    }
    // The key does not hold the font, so labels of another font must go before the lookup. A full
    // cache is emptied outright rather than trimmed, and this too happens before an entry is
    // taken, so label stays valid below.
    if (&font != font_ || labels_.size() >= kMaxLabels) {
        labels_.clear();
        font_ = &font;
    }
    // The colours take a fixed number of bytes at the end, so text and colours cannot run into
    // each other and no separator is needed.
    std::string key = text;
    key.append(reinterpret_cast<const char*>(&paper), sizeof paper);
    key.append(reinterpret_cast<const char*>(&ink), sizeof ink);
    auto [it, fresh] = labels_.try_emplace(std::move(key));
    Label& label = it->second;
    if (fresh) {
        label.width = font.TextWidth(text);
        label.height = font.LineHeight();
        label.pixels.resize(std::size_t(label.width * label.height) * 3);
        // The label's surface is exactly the text's box with no padding between rows, so clipping
        // to it loses nothing that PaintText would have drawn directly.
        const TPixelSurface own{reinterpret_cast<std::uint8_t*>(label.pixels.data()),
                                std::size_t(label.width) * 3, label.width, label.height};
        PaintText(own, 0, 0, text, font, paper, ink);
    }
    // Columns and rows are counted within the label. At x = -5, a label 40 wide on a surface 100
    // wide shows columns 5 to 39, the first landing on surface column 0.
    const std::int64_t c0 = std::max<std::int64_t>(0, -x);
    const std::int64_t c1 = std::min(label.width, s.width - x);
    const std::int64_t r0 = std::max<std::int64_t>(0, -y);
    const std::int64_t r1 = std::min(label.height, s.height - y);
    if (c0 >= c1 || r0 >= r1) return;
    const std::size_t span = std::size_t(c1 - c0) * 3;
    for (std::int64_t r = r0; r < r1; ++r)
        std::memcpy(s.pixels + std::size_t(y + r) * s.stride + std::size_t(x + c0) * 3,
                    label.pixels.data() + std::size_t(r * label.width + c0) * 3, span);
}
