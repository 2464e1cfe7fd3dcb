#pragma once
// Where words go on the picture so that none covers another, nor a corner or an arrow's tip, and
// each lies wholly inside the picture: near its anchor where there is room, else in the legend,
// one box in the freest corner. Integer pixels throughout, so every target finds the same places;
// each word tries a bounded number of places against the things near it, so no scene makes it
// slow.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TPixelBox {
    std::int64_t left, top, width, height;
};
bool Overlap(const TPixelBox& a, const TPixelBox& b);

// A straight stroke already drawn (a triangle's side): the words would rather not cover it.
struct TPixelStroke {
    std::int64_t x0, y0, x1, y1;
};
// Whether the stroke passes through the box's pixels.
bool Crosses(const TPixelStroke& stroke, const TPixelBox& box);

// What a placement was asked, in order, and what it answered: a later placement on a picture of
// the same size, asked the very same from the start, is answered from it without searching, as
// far as it is asked the same (a press of the same scene again, the words of a motion's frames
// held still).
struct TPlacementStep {
    enum TKind : std::uint8_t { kKeep, kStroke, kPlace, kLegend, kFind } kind;
    std::array<std::int64_t, 6> asked;
    std::optional<TPixelBox> answer;
};
struct TPlacementLog {
    std::int64_t width = -1, height = -1;
    std::vector<TPlacementStep> steps;
    bool inUse = false; // by a placement alive, which alone follows it
};

class TWordPlacement {
public:
    TWordPlacement(std::int64_t pictureWidth, std::int64_t pictureHeight);
    ~TWordPlacement();
    TWordPlacement(const TWordPlacement&) = delete;
    TWordPlacement& operator=(const TWordPlacement&) = delete;

    // Something words must keep clear of: another word, a corner, an arrow's tip.
    void Keep(const TPixelBox& box);
    void Stroke(const TPixelStroke& stroke);

    // The nearest free box of this size beside the pixel (x, y), on the side (dx, dy) points to
    // (y down) or on the sides nearest it; centred on the pixel first where (dx, dy) is (0, 0).
    // A free box that no stroke crosses is taken instead where one lies as near. The box found is
    // kept clear from then on. None where nothing near is free.
    std::optional<TPixelBox> Place(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy,
                                   std::int64_t width, std::int64_t height);

    // A free box of this size 2 pixels in from the picture's edges, where it covers the least of
    // the strokes: in a corner, else slid along an edge as little as will do, else the highest
    // free row of a coarse grid. Kept clear from then on; none where no place is free.
    std::optional<TPixelBox> PlaceLegend(std::int64_t width, std::int64_t height);
    // Where PlaceLegend would put it, without keeping it.
    std::optional<TPixelBox> FindLegend(std::int64_t width, std::int64_t height) const;

    // Nothing kept of the placements before (this thread's).
    static void ForgetAnswers();

private:
    bool Free(const TPixelBox& box, const std::vector<TPixelBox>& near) const;
    std::optional<TPixelBox> Search(std::int64_t x, std::int64_t y, std::int64_t dx,
                                    std::int64_t dy, std::int64_t width, std::int64_t height);
    std::optional<TPixelBox> SearchLegend(std::int64_t width, std::int64_t height) const;
    // The step asked, if the log holds it next; else the log is cut there and nullptr.
    const TPlacementStep* Answered(TPlacementStep::TKind kind,
                                   const std::array<std::int64_t, 6>& asked) const;
    void Log(TPlacementStep::TKind kind, const std::array<std::int64_t, 6>& asked,
             const std::optional<TPixelBox>& answer) const;

    TPlacementLog* log_ = nullptr; // none where another placement follows it
    mutable std::size_t replayed_ = 0;
    mutable bool replaying_ = false;

    std::int64_t width_, height_;
    std::vector<TPixelBox> kept_;
    std::vector<TPixelStroke> strokes_;
    // Room reused from one search to the next, so that a picture's words ask the heap for little:
    // what lies near the places tried, the places, and points along the strokes (those of the
    // first `sampled_` strokes).
    mutable std::vector<TPixelBox> near_, places_;
    mutable std::vector<std::array<std::int64_t, 2>> samples_;
    mutable std::size_t sampled_ = 0;
};

// Text broken at its spaces into lines no wider than `widest` pixels, as `widthOf` measures them;
// a word wider than that alone on its line, cut to fit.
template <class Width>
std::vector<std::string> BreakIntoLines(const std::string& text, std::int64_t widest,
                                        Width&& widthOf) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (line.empty() || widthOf(longer) <= widest) {
            line = longer;
        } else {
            lines.push_back(line);
            line = word;
        }
        at = end + 1;
    }
    lines.push_back(line);
    for (std::string& l : lines)
        while (l.size() > 1 && widthOf(l) > widest)
            l.pop_back();
    return lines;
}
