#pragma once
// What a press may draw beyond the design's picture, each off unless chosen: the grid and its
// image, the area of the basis square and its image, the basis arrows and their images, the
// directions M keeps, and the corners' names. They are drawn with the canvas's own operations in
// the world window the press set, so they are the same pixels on every target, and they leave the
// canvas's pen, brush, font and position as they found them.
#include "plot/Graph2d_2005.h"
#include "plot/MatrixFacts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum TOverlay : unsigned {
    kShowLabels = 1u << 0,
    kShowGrid = 1u << 1,
    kShowBasis = 1u << 2,
    kShowArea = 1u << 3,
    kShowEigen = 1u << 4,
    kShowSteps = 1u << 5,
    kShowAll = (1u << 6) - 1,
};

// The words the overlays write in the picture, made by the caller, which knows how numbers are
// read: Latin-1, as the picture's face is.
struct TOverlayWords {
    std::string determinant;    // beside the image of the area's square
    std::string eigen1, eigen2; // beside each kept direction
    std::string fixedPoint;     // beside the one point M keeps ("centre")
    std::string fixedLine;      // beside a line of points M keeps ("mirror")
    std::string everyDirection; // where M keeps every direction
    std::string offPicture;     // after the words of a kept direction that misses the picture
};

// Words an overlay asks for beside the pixel (x, y), on the side (dx, dy) points to (y down; 0, 0
// for over it): placed with all the others once everything is drawn.
struct TOverlayWord {
    std::int32_t x, y, dx, dy;
    std::string text;
    TRGB colour;
};

// A challenge's target triangle's colour: orange, 4 : 1 against white.
constexpr TRGB kTargetColour{200, 100, 0};

// The image's colour, light: what the image's grid and the steps' triangles are drawn in.
constexpr TRGB kImageTint{225, 190, 225};

// Under the axes and triangles: the grid and its image, the area's fills.
void DrawOverlaysUnder(TDraw2D& draw, const TMatrix3& M, unsigned show);
// The steps' triangles, a colour each in turn: each at least 3 : 1 against white, and unlike the
// triangles', the axes' and the kept directions' colours and one another.
constexpr std::array<TRGB, 5> kStepColours = {
    {{31, 119, 180}, {44, 140, 44}, {140, 86, 75}, {120, 120, 0}, {90, 90, 200}}};

// The grid's pixels kept from earlier presses forgotten, so that the next grids are stepped line
// by line: what the kept pixels must match.
void ForgetKeptGrid();

// Also under them: the triangle under each of the products, each in its colour, numbered from 1
// (the triangle after each step but the last). Gives their names ("1 translate"), for
// DrawOverlaysOver to place.
std::vector<TOverlayWord> DrawStepImages(TDraw2D& draw, const std::array<TVector3, 3>& corners,
                                         const std::vector<TMatrix3>& products,
                                         const std::vector<std::string>& names);
// Over them: the basis arrows, the kept directions, then every overlay's words (those of `more`
// too) where none covers another, the axes' labels, a corner or an arrow's tip: the corners'
// names first and nearest their corners, and the determinant's sentence, a kept direction that
// misses the picture and any word with no room near its place in the legend, a box in the
// freest corner. The corners are the draw's A, B, C and A1, B1, C1; with a target, the labels
// name its corners too, "A'", "B'" and "C'".
void DrawOverlaysOver(TDraw2D& draw, const TMatrix3& M, const TMatrixFacts& facts, unsigned show,
                      const TOverlayWords& words, const std::vector<TOverlayWord>& more = {},
                      const std::vector<TVector3>& target = {});

// The grid's (and the basis arrows') step along each axis: the axes' tick steps for the window the
// draw shows.
struct TGridSteps {
    double x, y;
};
TGridSteps GridSteps(const TDraw2D& draw);
