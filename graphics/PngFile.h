#pragma once
// Writes a picture as an 8-bit RGB PNG. The file appears whole or not at all: the data goes to a
// temporary file beside it, which is renamed over the target only once it is complete.
#include <string>

class TBitmap;

// Returns an empty string on success, else a one-line reason.
std::string WritePngFile(const TBitmap& bitmap, const std::string& path);
