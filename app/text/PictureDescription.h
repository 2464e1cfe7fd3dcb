#pragma once
// The drawing window's picture in words: what a seeing student learns from it, for a screen
// reader and for linear-transform-export --describe.
#include "plot/Graph2d_2005.h"

#include <string>

std::string DescribePicture(const TDraw2D& draw);
