#pragma once
// M built from named steps, one a line or separated by ";":
//   translate TX TY | rotate DEG [about X Y] | scale S [about X Y] | scale SX SY [about X Y]
//   shear x K (x moves by K y) | shear y K (y moves by K x)
//   reflect x | reflect y | reflect DEG (in the line through the origin at DEG degrees)
//   matrix A B C D (a linear part with rows (A B) and (C D))
// Points are rows, so the first step acts first: M = S1 S2 ... Sn. Angles are in degrees and
// anticlockwise; their cosines and sines are correctly rounded (90 gives 0 and 1), and M's entries
// are correctly rounded from the exact product of the steps' doubles, so every target gets the
// same matrix.
#include "app/scene/Refusal.h"
#include "app/scene/TypedNumber.h"
#include "plot/Homogeneous.h"

#include <optional>
#include <string>
#include <vector>

struct TStep {
    enum class Kind { Translate, Rotate, Scale, Shear, Reflect, Matrix } kind;
    std::vector<double> numbers; // as written, in order
    bool about = false;          // rotate and scale: the last two numbers are the centre
    char axis = 0;               // shear: 'x' or 'y'; reflect: 'x', 'y', or 0 with an angle
    // The numbers as typed ("45/2"), up to the last typed otherwise than its shortest text.
    std::vector<TTypedNumber> typed = {};
    bool operator==(const TStep&) const = default;
};

// At most this many steps: a list stays quick to multiply out.
constexpr std::size_t kMaxSteps = 100;

// Reads a list of steps. Returns no refusal with out set, or why the list is refused, naming the
// step ("step 2, \"rotate 90 abut 1 1\": ..."), in one line.
TRefusal ReadSteps(const std::string& text, std::vector<TStep>& out);

// The steps as text that reads back to the very same numbers ("translate -1 -1; rotate 90"), each
// number as it was typed ("rotate 45/2") while it is still the double that text reads to.
std::string StepsText(const std::vector<TStep>& steps);

// A step's kind as the learner reads it: the word the Steps field takes in English ("rotate",
// with the axis "shear x"), the language's own word elsewhere ("Drehung").
std::string StepKindWord(const TStep& step, bool withAxis);

// Each step's own matrix, and their product (the identity for no step).
TMatrix3 StepMatrix(const TStep& step);
TMatrix3 StepsMatrix(const std::vector<TStep>& steps);

// Steps whose product is exactly M, where M's last column is 0, 0, 1: its linear part as a matrix
// step, then its translation, each left out where it changes nothing (none for the identity).
// Nothing where M's last column is another: no steps make it.
std::optional<std::vector<TStep>> StepsOfMatrix(const TMatrix3& M);

// The steps that follow steps to make target (M's last column 0, 0, 1): a matrix step, then a
// translate step, each where needed, their numbers kept to 15 significant digits; none where
// target is the steps' product. Nothing where the steps' product has no inverse, or target's
// last column is another.
std::optional<std::vector<TStep>> StepsToMatrix(const std::vector<TStep>& steps,
                                                const TMatrix3& target);

// The product of the matrices in order, each entry correctly rounded from the exact product.
TMatrix3 ExactProduct(const std::vector<TMatrix3>& factors);

// The steps in words: "translate by (-1, -1), then rotate by 90 degrees anticlockwise about the
// origin, then translate by (1, 1)".
std::string DescribeSteps(const std::vector<TStep>& steps);
