#pragma once
// The numbers the Transform window's slider can move: each number of each step (a turn's angle, a
// scaling's factor, a translation's distance, a centre), or, where no steps make the matrix, each
// of its nine cells; and how a number sits on the slider's whole positions.
#include "app/scene/Steps.h"

#include <string>
#include <vector>

struct TSlideTarget {
    enum class TUnit { Degrees, Factor, Distance } unit = TUnit::Factor;
    int step = -1;    // the step's index in the list, or -1 for a cell of the matrix
    int index = 0;    // the number's index in the step, or the cell's (row * 3 + column)
    std::string name; // "step 1, rotate: the angle", "M row x, column x'"
    bool operator==(const TSlideTarget&) const = default;
};

// Every number of the steps, in order; with no steps, the matrix's cells row by row.
std::vector<TSlideTarget> SlideTargets(const std::vector<TStep>& steps);

// The first target of step, or -1 where there is none.
int FirstTargetOfStep(const std::vector<TSlideTarget>& targets, int step);

// The slider's range and steps for a unit: whole degrees from -180 to 180, a page 15 degrees;
// factors in tenths from -5 to 5, distances in tenths from -10 to 10, a page 1.
struct TSlideScale {
    int min, max, line, page;
    double unit; // the value of one position
};
TSlideScale SlideScale(TSlideTarget::TUnit unit);

// The position nearest value (kept within the range), and the value of a position: a whole number
// of units, as its shortest decimal (position / 10, so that 3 is 0.3, not 0.30000000000000004).
int SlidePosition(TSlideTarget::TUnit unit, double value);
double SlideValue(TSlideTarget::TUnit unit, int position);

// What a screen reader hears of the slider: "step 1, rotate: the angle, 30°".
std::string SlideValueText(const TSlideTarget& target, double value);
