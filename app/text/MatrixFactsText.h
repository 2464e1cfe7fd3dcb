#pragma once
// M's facts in words, for the description and the Transform window, numbers rounded for reading.
#include "plot/MatrixFacts.h"
#include "plot/Overlays.h"

#include <string>

// "Its determinant is -3: areas are multiplied by 3 and orientation is reversed." and so on, one
// sentence a fact.
std::string DescribeFacts(const TMatrixFacts& facts);

// The kind's name with its numbers ("rotation by 90° about (1, 1)"), or "" where it has none.
std::string KindText(const TMatrixFacts& facts);

// The overlays' words, short and in Latin-1 as the picture writes them: "det = -3: areas \xD7 3,
// orientation reversed", "eigenvalue 2".
TOverlayWords OverlayWordsOf(const TMatrixFacts& facts);
