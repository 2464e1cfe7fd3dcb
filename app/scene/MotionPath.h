#pragma once
// The motion from the identity to M. The picture's map is p -> p A + b (A the upper-left 2 x 2,
// b the first two entries of the third row). Where that map has a real principal logarithm L,
// frame t is M^t = exp(t L): a turn turns about its own centre, a scaling grows as s^t, a turn
// with a scaling spirals, and the half frame twice is M. Elsewhere (a flip, a flattening, a
// negative eigenvalue) no motion of that kind exists and frame t is (1 - t) I + t M. The third
// column, which never moves the picture, always goes straight.
//
// The powers are worked out with correctly rounded arithmetic (MPFR) and rounded once to doubles,
// so every target draws the very same frames.
#include "plot/Homogeneous.h"

#include <memory>
#include <string>

// t as a quotient, divided in extended precision: frame k of N is exactly k / N on every target.
struct TMotionTime {
    double numerator = 1;
    double denominator = 1;
    bool operator==(const TMotionTime&) const = default;
};

class TMotionPath {
public:
    explicit TMotionPath(const TMatrix3& M);

    // M(t): exactly I at t = 0 and exactly M at t = 1. Raises the overflow fault where an entry is
    // beyond the doubles.
    TMatrix3 At(TMotionTime t) const;

    // Whether the frames are M's powers; otherwise why not, in one sentence ("" when they are).
    bool Turns() const { return why_.empty(); }
    const std::string& WhyStraight() const { return why_; }
    // The same sentence, without working out the logarithm.
    static std::string WhyStraight(const TMatrix3& M);

    struct Logarithm; // the map's logarithm, in closed form

private:
    TMatrix3 M_;
    std::string why_;
    std::shared_ptr<const Logarithm> log_; // null when the frames go straight
};
