#pragma once
// The same scene drawn by a general plotting library, as the peer to measure against: axes with
// ticks, labels on opaque boxes, the exponent notes, and the two triangles 2 px wide.
#include <cairo.h>

void DrawSceneWithCairo(cairo_t* cr);
