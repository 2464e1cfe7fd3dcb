#include "graphics/PixelLayer.h"

#include "graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

void TPixelLayer::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    colours_.clear();
    putAt_ = {};
}

bool TPixelLayer::Add(const TBitmap& marks, TColor colour) {
    if (marks.Width() != width_ || marks.Height() != height_ ||
        marks.Bytes().size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    const int tile = TBitmap::kTile;
    const std::size_t across = std::size_t(marks.TilesAcross());
    const std::size_t tiles = across * std::size_t(marks.TilesDown());
    // Gathered tile by tile, then laid out one tile after another.
    std::vector<std::vector<TRun>> runs(tiles);
    std::vector<std::vector<std::uint32_t>> pixels(tiles);
    const std::size_t rowBytes = marks.RowBytes();
    const auto marked = [](const std::uint8_t* pixel) {
        return (pixel[0] | pixel[1] | pixel[2]) != 0;
    };
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = marks.Row(y);
        const std::size_t rowAt = std::size_t(y) * rowBytes;
        const std::size_t tileRow = std::size_t(y / tile) * across;
        for (std::int32_t x = 0; x < width_;) {
            // Most of the picture is unmarked: eight pixels at a time where all are.
            if (x + 8 <= width_) {
                std::uint64_t words[3];
                std::memcpy(words, row + std::size_t(x) * 3, sizeof words);
                if ((words[0] | words[1] | words[2]) == 0) {
                    x += 8;
                    continue;
                }
            }
            if (!marked(row + std::size_t(x) * 3)) {
                ++x;
                continue;
            }
            // A run ends at its tile's edge; the next tile's part is a run of its own.
            const std::int32_t edge = std::min(width_, (x / tile + 1) * tile);
            std::int32_t end = x + 1;
            while (end < edge && marked(row + std::size_t(end) * 3))
                ++end;
            const auto at = std::uint32_t(rowAt + std::size_t(x) * 3);
            const std::size_t t = tileRow + std::size_t(x / tile);
            if (end - x == 1)
                pixels[t].push_back(at);
            else
                runs[t].push_back({at, std::uint32_t(end - x)});
            x = end;
        }
    }
    TColoured set{colour, {}, {}, {0}, {0}};
    for (std::size_t t = 0; t < tiles; ++t) {
        set.runs.insert(set.runs.end(), runs[t].begin(), runs[t].end());
        set.pixels.insert(set.pixels.end(), pixels[t].begin(), pixels[t].end());
        set.tileRuns.push_back(std::uint32_t(set.runs.size()));
        set.tilePixels.push_back(std::uint32_t(set.pixels.size()));
    }
    colours_.push_back(std::move(set));
    putAt_ = {};
    return true;
}

namespace {

// A few pixels of one colour from pattern, which holds whole pixels of it.
template <std::size_t N>
void PutRun(std::uint8_t* at, std::uint32_t pixels, const std::array<std::uint8_t, N>& pattern) {
    constexpr std::uint32_t chunk = N / 3;
    for (; pixels >= chunk; pixels -= chunk, at += N)
        std::memcpy(at, pattern.data(), N);
    std::memcpy(at, pattern.data(), std::size_t(pixels) * 3);
}

} // namespace

void TPixelLayer::PutOn(TBitmap& picture) {
    if (picture.Width() != width_ || picture.Height() != height_) return;
    // Only the tiles written since the last put, where this picture was that one. What is put
    // is noted, for any other who keeps pixels on it.
    const bool known = picture.Knows(putAt_);
    if (!known) picture.NoteWriteAll();
    std::uint8_t* const base = picture.DataNotedByWriter();
    for (const TColoured& set : colours_) {
        const std::uint8_t rgb[3] = {RedOf(set.colour), GreenOf(set.colour), BlueOf(set.colour)};
        std::array<std::uint8_t, 3 * TBitmap::kTile> pattern;
        for (std::size_t i = 0; i < pattern.size(); ++i)
            pattern[i] = rgb[i % 3];
        std::uint16_t red_green;
        std::memcpy(&red_green, rgb, 2);
        const std::uint8_t blue = rgb[2];
        const auto put = [base, red_green, blue](std::uint32_t offset) {
            std::uint8_t* const pixel = base + std::size_t(offset);
            std::memcpy(pixel, &red_green, 2);
            pixel[2] = blue;
        };
        const auto putTiles = [&](std::size_t first, std::size_t end) {
            for (std::uint32_t i = set.tileRuns[first]; i < set.tileRuns[end]; ++i)
                PutRun(base + set.runs[i].at, set.runs[i].pixels, pattern);
            // Four at a time: the loop's own steps cost as much as the pixels' stores.
            const std::uint32_t* at = set.pixels.data() + set.tilePixels[first];
            const std::uint32_t* const stop = set.pixels.data() + set.tilePixels[end];
            for (; stop - at >= 4; at += 4) {
                put(at[0]);
                put(at[1]);
                put(at[2]);
                put(at[3]);
            }
            for (; at != stop; ++at)
                put(*at);
        };
        const std::size_t tiles = set.tileRuns.size() - 1;
        if (!known) {
            putTiles(0, tiles);
            continue;
        }
        // Tiles written next to one another are put as one stretch.
        for (std::size_t t = 0; t < tiles;) {
            if (!picture.TileWrittenSince(t, putAt_)) {
                ++t;
                continue;
            }
            std::size_t end = t + 1;
            while (end < tiles && picture.TileWrittenSince(end, putAt_))
                ++end;
            putTiles(t, end);
            for (std::size_t k = t; k < end; ++k)
                picture.NoteTileWrite(k);
            t = end;
        }
    }
    putAt_ = picture.Checkpoint();
}
