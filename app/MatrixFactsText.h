#pragma once
// M's facts in words, for the description and the Transform window, numbers rounded for reading.
#include "MatrixFacts.h"

#include <string>

// "Its determinant is -3: areas are multiplied by 3 and orientation is reversed." and so on, one
// sentence a fact.
std::string DescribeFacts(const TMatrixFacts& facts);

// The kind's name with its numbers ("rotation by 90° about (1, 1)"), or "" where it has none.
std::string KindText(const TMatrixFacts& facts);
