#pragma once
// Small helpers for looking at pictures in tests.
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

#include <string>
#include <vector>

// A picture drawn as rows of characters, one per pixel: '.' for white, '#' for anything else.
inline std::vector<std::string> Sketch(const TBitmap& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x)
            row += bitmap.Pixel(x, y) == clWhite ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

inline void MakeWhite(TBitmap& bitmap, int width, int height) {
    bitmap.SetSize(width, height);
    bitmap.FillRect(0, 0, width, height, clWhite);
}
