#pragma once
// The matrices the Transform window offers to try, the design's scene first; some are built
// from steps.
#include "plot/Homogeneous.h"

#include <string>
#include <vector>

struct TTransformExample {
    std::string name;
    TMatrix3 matrix;
    std::string steps = {}; // where the example is built from steps (Steps.h): their text
};

const std::vector<TTransformExample>& TransformExamples();
// The first example whose matrix is this one, bit for bit; -1 when none is.
int ExampleOf(const TMatrix3& matrix);
