#pragma once
// The matrices the Transform window offers to try, the design's scene first; some are built
// from steps.
#include "plot/Homogeneous.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct TTransformExample {
    std::string name;
    TMatrix3 matrix;
    std::string steps = {}; // where the example is built from steps (Steps.h): their text
    // A triangle of its own, where the current one would hide the lesson (one symmetric about
    // the mirror covers its image); otherwise the current triangle stays.
    std::optional<std::array<TVector3, 3>> triangle = {};
};

const std::vector<TTransformExample>& TransformExamples();
// The first example whose matrix is this one, bit for bit; -1 when none is.
int ExampleOf(const TMatrix3& matrix);
