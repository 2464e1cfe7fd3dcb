/*
 * Keeps a picture's pixels in one unpadded block and, beside them, a clock stamp for each tile, so
 * that a caller can later ask which tiles changed. Checkpoint hands out the picture's id with the
 * current clock and moves the clock on; noted writes after it stamp their tiles with the higher
 * value. Giving the picture a new id makes its earlier checkpoints stop holding at once.
 */
#include "graphics/Bitmap.h"

#include "graphics/Canvas.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>

namespace {

// Counts from 1, so the 0 of a default checkpoint matches no picture; atomic, so pictures made on
// different threads still get different ids.
std::uint64_t NextPicture() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

TBitmap::TBitmap() : id_(NextPicture()), canvas_(std::make_unique<TCanvas>(*this)) {}
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width < 0 || height < 0) throw EPictureSize("Invalid picture size " + size);
    // The largest product, 3 * (2^31 - 1)^2, is about 1.4e19 and still fits in 64 unsigned bits.
    const std::uint64_t bytes = std::uint64_t(width) * std::uint64_t(height) * 3u;
    std::vector<std::uint8_t> fresh;
    try {
        if (bytes > fresh.max_size()) throw std::bad_alloc();
        fresh.assign(std::size_t(bytes), 0);
    } catch (const std::bad_alloc&) {
        throw EPictureSize("Not enough memory for a picture of " + size);
    } catch (const std::length_error&) {
        throw EPictureSize("Not enough memory for a picture of " + size);
    }
    const int keepRows = std::min(height, height_);
    const std::size_t keepBytes = std::size_t(std::min(width, width_)) * 3;
    for (int y = 0; y < keepRows && keepBytes > 0; ++y)
        std::memcpy(fresh.data() + std::size_t(y) * std::size_t(width) * 3,
                    static_cast<const TBitmap&>(*this).Row(y), keepBytes);
    // Up to here the members are untouched, so an EPictureSize leaves the old picture whole.
    pixels_.swap(fresh);
    width_ = width;
    height_ = height;
    // The tile grid may have changed shape, so every tile counts as written since any earlier
    // checkpoint.
    stamps_.assign(std::size_t(TilesAcross()) * std::size_t(TilesDown()), clock_);
}

void TBitmap::NoteWriteAll() {
    if (noting_) std::fill(stamps_.begin(), stamps_.end(), clock_);
}

void TBitmap::StopNoting() {
    noting_ = false;
    id_ = NextPicture();
}

TBitmap::TCheckpoint TBitmap::Checkpoint() {
    // Writes before the first checkpoint went unnoted: all of them count as at its moment.
    if (!noting_) std::fill(stamps_.begin(), stamps_.end(), clock_);
    noting_ = true;
    // Where the clock would run out, the picture is taken for another, which no checkpoint knows.
    if (clock_ == UINT32_MAX) {
        id_ = NextPicture();
        clock_ = 1;
        std::fill(stamps_.begin(), stamps_.end(), clock_);
    }
    // The clock handed out is the one before the step: after checkpoint 5 writes stamp 6, and 6 >
    // 5 reads as written, while older stamps of 5 or less do not.
    return {id_, clock_++};
}

TColor TBitmap::Pixel(int x, int y) const {
    const std::uint8_t* p = Row(y) + std::size_t(x) * 3;
    return RGBColor(p[0], p[1], p[2]);
}

void TBitmap::FillRect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                       TColor color) {
    x0 = std::max<std::int64_t>(x0, 0);
    y0 = std::max<std::int64_t>(y0, 0);
    x1 = std::min<std::int64_t>(x1, width_);
    y1 = std::min<std::int64_t>(y1, height_);
    if (x0 >= x1 || y0 >= y1) return;
    NoteWrite(x0, y0, x1, y1);
    const auto row = [this](std::int64_t y) {
        return pixels_.data() + std::size_t(y) * RowBytes();
    };
    const std::uint8_t rgb[3] = {RedOf(color), GreenOf(color), BlueOf(color)};
    const std::size_t span = std::size_t(x1 - x0) * 3;
    // Whole rows of a grey (white, as a cleared picture is) are one run of equal bytes.
    if (x0 == 0 && x1 == width_ && rgb[0] == rgb[1] && rgb[1] == rgb[2]) {
        std::memset(row(y0), rgb[0], span * std::size_t(y1 - y0));
        return;
    }
    // A grey run is a run of equal bytes, row by row: the grid's lines, a legend's white box.
    if (rgb[0] == rgb[1] && rgb[1] == rgb[2]) {
        for (std::int64_t y = y0; y < y1; ++y)
            std::memset(row(y) + std::size_t(x0) * 3, rgb[0], span);
        return;
    }
    // Other colours: the top row is built pixel by pixel, then copied whole to the rows below.
    std::uint8_t* first = row(y0) + std::size_t(x0) * 3;
    for (std::size_t i = 0; i < span; i += 3)
        std::memcpy(first + i, rgb, 3);
    for (std::int64_t y = y0 + 1; y < y1; ++y)
        std::memcpy(row(y) + std::size_t(x0) * 3, first, span);
}
