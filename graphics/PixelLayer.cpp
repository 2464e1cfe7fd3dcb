#include "graphics/PixelLayer.h"

#include "graphics/Bitmap.h"

#include <array>
#include <cstring>
#include <limits>

void TPixelLayer::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    colours_.clear();
}

bool TPixelLayer::Add(const TBitmap& marks, TColor colour) {
    if (marks.Width() != width_ || marks.Height() != height_ ||
        marks.Bytes().size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    TColoured set{colour, {}, {}};
    const std::size_t rowBytes = marks.RowBytes();
    const auto marked = [](const std::uint8_t* pixel) {
        return (pixel[0] | pixel[1] | pixel[2]) != 0;
    };
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = marks.Row(y);
        const std::size_t rowAt = std::size_t(y) * rowBytes;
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
            const auto count = std::uint32_t(end - x);
            if (count >= kLongRun) {
                set.runs.push_back({at, count});
            } else {
                for (std::uint32_t i = 0; i < count; ++i)
                    set.pixels.push_back(at + 3 * i);
            }
            x = end;
        }
    }
    colours_.push_back(std::move(set));
    return true;
}

void TPixelLayer::PutOn(TBitmap& picture) const {
    if (picture.Width() != width_ || picture.Height() != height_) return;
    std::uint8_t* const base = picture.Data();
    for (const TColoured& set : colours_) {
        const std::uint8_t rgb[3] = {RedOf(set.colour), GreenOf(set.colour), BlueOf(set.colour)};
        if (rgb[0] == rgb[1] && rgb[1] == rgb[2]) {
            // A grey run is a run of equal bytes.
            for (const TRun& run : set.runs)
                std::memset(base + run.at, rgb[0], std::size_t(run.pixels) * 3);
        } else {
            std::array<std::uint8_t, 3 * kLongRun> pattern;
            for (std::size_t i = 0; i < pattern.size(); ++i)
                pattern[i] = rgb[i % 3];
            for (const TRun& run : set.runs) {
                std::uint8_t* at = base + run.at;
                std::uint32_t left = run.pixels;
                for (; left >= kLongRun; left -= kLongRun, at += pattern.size())
                    std::memcpy(at, pattern.data(), pattern.size());
                std::memcpy(at, pattern.data(), std::size_t(left) * 3);
            }
        }
        std::uint16_t red_green;
        std::memcpy(&red_green, rgb, 2);
        const std::uint8_t blue = rgb[2];
        // Four at a time: the loop's own steps cost as much as the pixels' stores.
        const std::uint32_t* at = set.pixels.data();
        const std::uint32_t* const end = at + set.pixels.size();
        const auto put = [base, red_green, blue](std::uint32_t offset) {
            std::uint8_t* const pixel = base + std::size_t(offset);
            std::memcpy(pixel, &red_green, 2);
            pixel[2] = blue;
        };
        for (; end - at >= 4; at += 4) {
            put(at[0]);
            put(at[1]);
            put(at[2]);
            put(at[3]);
        }
        for (; at != end; ++at)
            put(*at);
    }
}
