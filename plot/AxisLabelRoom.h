#pragma once
// Where the axes write their tick labels and notes, relative to a tick's pixel and the axis's
// line, and how far a window's edges must move out for none of them to be cut by the picture's
// edge: a window the program chooses itself shows every label whole or not at all.
#include <cstdint>

// The top-left of an x axis's tick label, from the tick's column and the axis's row.
constexpr int kXLabelRight = 3, kXLabelDown = 5;
// The top-left of a y axis's tick label, from the tick's row and the axis's column.
constexpr int kYLabelUp = -15, kYLabelRight = -25;

// Pixels each edge of the window must move out, the scale kept where the others move too.
struct TLabelRoom {
    double left = 0, right = 0, top = 0, bottom = 0;
    bool None() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
};

// For the axes through the origin of the window [xmin, xmax] x [ymin, ymax] on a picture of
// width x height pixels: the room each cut label (or note) needs, a pixel clear of the edge.
TLabelRoom LabelRoomNeeded(double xmin, double xmax, double ymin, double ymax, std::int64_t width,
                           std::int64_t height);
