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
    std::uint8_t* Row(int y) { return pixels_.data() + std::size_t(y) * RowBytes(); }
    const std::uint8_t* Row(int y) const { return pixels_.data() + std::size_t(y) * RowBytes(); }
    std::size_t RowBytes() const { return std::size_t(width_) * 3; }
    const std::vector<std::uint8_t>& Bytes() const { return pixels_; }
    std::uint8_t* Data() { return pixels_.data(); }

    // Fills the half-open box [x0, x1) x [y0, y1) clipped to the picture.
    void FillRect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, TColor color);

    TCanvas* Canvas() { return canvas_.get(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::unique_ptr<TCanvas> canvas_;
};
