#pragma once
// The matrices the Transform window offers to try, the design's scene first.
#include "Graph2d_2005.h"

#include <string>
#include <vector>

struct TTransformExample {
    std::string name;
    TMatrix3 matrix;
};

const std::vector<TTransformExample>& TransformExamples();
// The first example whose matrix is this one, bit for bit; -1 when none is.
int ExampleOf(const TMatrix3& matrix);
