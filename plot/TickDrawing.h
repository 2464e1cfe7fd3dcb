#pragma once
// Draws the ticks first..last of an axis in index order, leaving out only what cannot show, so an
// axis costs what its visible ticks cost even when it has billions of them:
//  - ticks whose mark and label lie wholly off the picture;
//  - within a run of ticks at the same pixel, every tick whose label a later label of the run
//    covers completely (labels share their top-left corner, so a later label at least as wide
//    covers an earlier one), and with it that tick's mark, which the kept ticks repeat.
// What different ticks draw over each other keeps its order. If mapping some index faults, the
// ticks before it are drawn and then the very same fault is raised, as a plain loop would do.
#include "numeric/FloatFault.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TTickCallbacks {
    virtual ~TTickCallbacks() = default;
    // The tick's pixel along the axis; monotone in the index; may raise a floating-point fault.
    virtual std::int32_t Place(std::int64_t index) = 0;
    virtual void Mark(std::int32_t pixel) = 0;
    virtual void Label(std::int32_t pixel, std::int64_t index, const std::string& text) = 0;
    virtual std::int64_t LabelWidth(const std::string& text) = 0;
    // True when all ten digits have the same width, so a label's width follows from its sign
    // and its number of digits.
    virtual bool TabularDigits() = 0;
};

// pixelLo..pixelHi: the positions at which a tick can still show anything.
void DrawVisibleTicks(std::int64_t first, std::int64_t last, std::int64_t pixelLo,
                      std::int64_t pixelHi, TTickCallbacks& ticks);
