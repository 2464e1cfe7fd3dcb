#pragma once
// An animated GIF, looping, without loss: one palette of the frames' own colours (at most 256),
// each frame after the first stored as the rectangle where it differs from the one before.
#include <cstdint>
#include <string>
#include <vector>

class TBitmap;

class TGifAnimation {
public:
    // The picture as it is now, shown for delay hundredths of a second. Returns "" or why it
    // cannot be added (another size than the first frame's, a 257th colour).
    std::string AddFrame(const TBitmap& picture, int delay);
    int FrameCount() const { return int(frames_.size()); }
    // Writes the file whole or not at all; returns "" or a one-line reason.
    std::string Write(const std::string& path) const;

private:
    struct TFrame {
        int left, top, width, height;
        std::vector<std::uint8_t> indices; // row by row, width * height
        int delay;
    };
    int IndexOf(std::uint32_t rgb);

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> palette_;    // 0xRRGGBB
    std::vector<std::uint8_t> lastPicture_; // the last frame whole, as palette indices
    std::vector<TFrame> frames_;
};
