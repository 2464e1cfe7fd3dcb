#pragma once
// What has been drawn on the picture since it was last cleared, as facts rather than pixels: the
// world window, the axes with their ticks, the triangles, and the transforms that made them.
// Drawing the same thing again adds nothing.
#include "plot/Homogeneous.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct TRGB {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const TRGB&) const = default;
};

struct TDrawnWindow {
    double xmin, xmax, ymin, ymax;
    int width, height; // pixels
    bool operator==(const TDrawnWindow&) const = default;
};

struct TDrawnAxis {
    bool horizontal;
    double lo, hi, at;
    std::int32_t k;           // ticks are 10^k apart (the note's exponent)
    std::int32_t first, last; // tick labels
    TRGB colour;
    bool operator==(const TDrawnAxis&) const = default;
};

struct TDrawnTriangle {
    TVector3 p1, p2, p3;
    TRGB colour;
    bool operator==(const TDrawnTriangle&) const = default;
};

struct TDrawnTransform {
    TVector3 p1, p2, p3;
    TMatrix3 M;
    TVector3 q1, q2, q3;
    bool operator==(const TDrawnTransform&) const = default;
};

// Words an overlay wrote: the text (Latin-1) in its box, top-left and size in pixels.
struct TDrawnWords {
    std::string text;
    std::int64_t left, top, width, height;
    TRGB colour;
    bool operator==(const TDrawnWords&) const = default;
};

// The steps the matrix drawn next was built from, in words, the first acting first.
struct TDrawnSteps {
    std::string words;
    bool operator==(const TDrawnSteps&) const = default;
};

// A box the axes wrote text in (a tick's label, the "*10" note, its exponent; the grid's labels
// along the edges too), in pixels, since the world window was last set: what the overlays' words
// keep clear of. Not a fact of the picture, so apart from the items.
struct TTextBox {
    std::int64_t left, top, width, height;
    enum TKind : std::uint8_t { kAcrossTick, kUpTick, kOther } kind = kOther; // whose label
    bool operator==(const TTextBox&) const = default;
};

// The matrix drawn next with its entries as they were typed, row by row ("sqrt(3)/2"); "" for an
// entry typed as its own digits.
struct TDrawnTypedMatrix {
    TMatrix3 M;
    std::array<std::string, 9> typed;
    bool operator==(const TDrawnTypedMatrix&) const = default;
};

using TDrawnItem = std::variant<TDrawnWindow, TDrawnAxis, TDrawnTriangle, TDrawnTransform,
                                TDrawnWords, TDrawnSteps, TDrawnTypedMatrix>;

struct TPictureRecord {
    bool cleared = false;
    TRGB background;
    std::vector<TDrawnItem> items;
    std::vector<TTextBox> axisWords;

    void Clear(TRGB colour) {
        cleared = true;
        background = colour;
        items.clear();
        axisWords.clear();
    }
    void AddAxisWords(const TTextBox& box) {
        if (std::find(axisWords.begin(), axisWords.end(), box) == axisWords.end())
            axisWords.push_back(box);
    }
    // Each thing once, built in place: a variant made and copied would be read whole by some
    // compilers' warnings about what it never held.
    template <class T> void Add(const T& item) {
        for (const TDrawnItem& known : items)
            if (const T* same = std::get_if<T>(&known); same && *same == item) return;
        items.emplace_back(std::in_place_type<T>, item);
    }
};
