#pragma once
// A finite, nonzero double for reading: at most 6 significant digits, as "%g" writes them but with
// a bare exponent ("1e20", "1e-5"), never "-0". Every reading of numbers in words shares it.
#include <string>

std::string SixDigitsText(double v);
