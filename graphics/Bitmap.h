#pragma once
// A 24-bit picture: width * height * 3 bytes, top row first, each pixel red, green, blue.
#include "graphics/Color.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

enum class TPixelFormat { pf24bit };

// Raised when a picture of the asked size cannot be made; the old picture stays as it was.
class EPictureSize : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TCanvas;

class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TPixelFormat PixelFormat() const { return TPixelFormat::pf24bit; }
    void SetPixelFormat(TPixelFormat) {}

    // Resizes to width x height, keeping the pixels that both sizes share; new pixels are black.
    // Throws EPictureSize for a negative size or one whose memory cannot be had.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }

    TColor Pixel(int x, int y) const;
    // A row, or all the pixels, to write: the row, or the whole picture, is noted as written.
    std::uint8_t* Row(int y) {
        NoteWrite(0, y, width_, std::int64_t(y) + 1);
        return pixels_.data() + std::size_t(y) * RowBytes();
    }
    std::uint8_t* Data() {
        NoteWriteAll();
        return pixels_.data();
    }
    // For a writer that notes with NoteWrite what it writes.
    std::uint8_t* DataNotedByWriter() { return pixels_.data(); }
    const std::uint8_t* Row(int y) const { return pixels_.data() + std::size_t(y) * RowBytes(); }
    std::size_t RowBytes() const { return std::size_t(width_) * 3; }
    const std::vector<std::uint8_t>& Bytes() const { return pixels_; }

    // Writes are noted by tiles of kTile x kTile pixels, for those who put back pixels they know:
    // where a tile was not written since a checkpoint taken after they put theirs, their pixels
    // are still in place. Each write stamps its tiles with the clock; a checkpoint moves it on.
    static constexpr int kTile = 16;
    int TilesAcross() const { return (width_ + kTile - 1) / kTile; }
    int TilesDown() const { return (height_ + kTile - 1) / kTile; }
    // The box [x0, x1) x [y0, y1), clipped to the picture, noted as written. Nothing is noted
    // before the first checkpoint: no one asks until then.
    void NoteWrite(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        if (!noting_) return;
        x0 = x0 < 0 ? 0 : x0;
        y0 = y0 < 0 ? 0 : y0;
        x1 = x1 > width_ ? width_ : x1;
        y1 = y1 > height_ ? height_ : y1;
        if (x0 >= x1 || y0 >= y1) return;
        // Most writes are a few tiles: stamped one by one, with no call.
        const std::size_t across = std::size_t(TilesAcross());
        const std::size_t left = std::size_t(x0) / kTile, right = std::size_t(x1 - 1) / kTile;
        const std::size_t last = std::size_t(y1 - 1) / kTile;
        for (std::size_t ty = std::size_t(y0) / kTile; ty <= last; ++ty)
            for (std::size_t t = ty * across + left; t <= ty * across + right; ++t)
                stamps_[t] = clock_;
    }
    void NoteTileWrite(std::size_t tile) { stamps_[tile] = clock_; }
    void NoteWriteAll();
    bool Noting() const { return noting_; }
    // Nothing noted until the next checkpoint, for one who asks no more for now: every
    // checkpoint taken so far stops holding.
    void StopNoting();
    // A moment to ask about later: no two checkpoints, of this picture or another, are the same.
    struct TCheckpoint {
        std::uint64_t picture = 0; // none: 0
        std::uint32_t clock = 0;
    };
    TCheckpoint Checkpoint();
    // Whether tile `tile` (row by row, TilesAcross() a row) was written since the checkpoint,
    // taken of this picture; every tile, for one of another picture.
    bool TileWrittenSince(std::size_t tile, const TCheckpoint& since) const {
        return since.picture != id_ || stamps_[tile] > since.clock;
    }
    bool Knows(const TCheckpoint& since) const { return since.picture == id_; }

    // Fills the half-open box [x0, x1) x [y0, y1) clipped to the picture.
    void FillRect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, TColor color);

    TCanvas* Canvas() { return canvas_.get(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
    std::vector<std::uint32_t> stamps_; // a tile's last write, by the clock
    std::uint32_t clock_ = 1;
    bool noting_ = false;
    std::unique_ptr<TCanvas> canvas_;
};
