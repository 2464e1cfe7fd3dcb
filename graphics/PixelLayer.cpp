#include "graphics/PixelLayer.h"

#include "graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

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
    TColoured set{colour, {}, {}, {0}, {0}, {}, {}};
    // Gathered in row order with their tiles, then laid out tile by tile (a counting sort).
    std::vector<std::pair<std::uint32_t, TRun>> runs;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pixels;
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
            std::int32_t end = x + 1;
            while (end < width_ && marked(row + std::size_t(end) * 3))
                ++end;
            const auto at = std::uint32_t(rowAt + std::size_t(x) * 3);
            if (std::uint32_t(end - x) >= kLongRun) {
                set.wholeRuns.push_back({at, std::uint32_t(end - x)});
            } else {
                for (std::int32_t i = 0; i < end - x; ++i)
                    set.wholePixels.push_back(at + 3 * std::uint32_t(i));
            }
            // Split at the tiles' edges: each tile's part a run of its own.
            for (std::int32_t from = x; from < end;) {
                const std::int32_t to = std::min(end, (from / tile + 1) * tile);
                const auto part = std::uint32_t(rowAt + std::size_t(from) * 3);
                const std::size_t t = tileRow + std::size_t(from / tile);
                if (to - from == 1)
                    pixels.push_back({std::uint32_t(t), part});
                else
                    runs.push_back({std::uint32_t(t), {part, std::uint32_t(to - from)}});
                from = to;
            }
            x = end;
        }
    }
    const auto byTile = [tiles](const auto& parts, auto& laid, std::vector<std::uint32_t>& starts) {
        starts.assign(tiles + 1, 0);
        for (const auto& part : parts)
            ++starts[part.first + 1];
        for (std::size_t t = 0; t < tiles; ++t)
            starts[t + 1] += starts[t];
        std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        laid.resize(parts.size());
        for (const auto& part : parts)
            laid[next[part.first]++] = part.second;
    };
    byTile(runs, set.runs, set.tileRuns);
    byTile(pixels, set.pixels, set.tilePixels);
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

// Single pixels of one colour at byte offsets [at, stop) into the picture, four at a time: the
// loop's own steps cost as much as the pixels' stores.
void PutPixels(std::uint8_t* base, const std::uint32_t* at, const std::uint32_t* stop,
               std::uint16_t red_green, std::uint8_t blue) {
    const auto put = [base, red_green, blue](std::uint32_t offset) {
        std::uint8_t* const pixel = base + std::size_t(offset);
        std::memcpy(pixel, &red_green, 2);
        pixel[2] = blue;
    };
    for (; stop - at >= 4; at += 4) {
        put(at[0]);
        put(at[1]);
        put(at[2]);
        put(at[3]);
    }
    for (; at != stop; ++at)
        put(*at);
}

} // namespace

void TPixelLayer::PutWhole(std::uint8_t* base, const TColoured& set,
                           const std::array<std::uint8_t, 3 * TBitmap::kTile>& pattern,
                           std::uint16_t red_green, std::uint8_t blue) {
    if (RedOf(set.colour) == GreenOf(set.colour) && GreenOf(set.colour) == BlueOf(set.colour)) {
        // A grey run is a run of equal bytes.
        for (const TRun& run : set.wholeRuns)
            std::memset(base + run.at, pattern[0], std::size_t(run.pixels) * 3);
    } else {
        for (const TRun& run : set.wholeRuns)
            PutRun(base + run.at, run.pixels, pattern);
    }
    PutPixels(base, set.wholePixels.data(), set.wholePixels.data() + set.wholePixels.size(),
              red_green, blue);
}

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
        const auto putTiles = [&](std::size_t first, std::size_t end) {
            for (std::uint32_t i = set.tileRuns[first]; i < set.tileRuns[end]; ++i)
                PutRun(base + set.runs[i].at, set.runs[i].pixels, pattern);
            PutPixels(base, set.pixels.data() + set.tilePixels[first],
                      set.pixels.data() + set.tilePixels[end], red_green, blue);
        };
        const std::size_t tiles = set.tileRuns.size() - 1;
        if (!known) {
            PutWhole(base, set, pattern, red_green, blue);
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
