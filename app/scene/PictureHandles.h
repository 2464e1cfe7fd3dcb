#pragma once
// What can be grabbed on the picture of a scene, and what moving it makes of the scene: the
// corners of ABC and of its image, and the basis arrows' images where they are shown. Pure
// arithmetic on the mapping the press set, so that it runs headless.
#include "app/scene/Scene.h"
#include "plot/Graph2d_2005.h"

#include <optional>
#include <string>
#include <vector>

enum class THandle { A, B, C, A1, B1, C1, E1, E2 };

// The picture's mapping, kept from the press that drew it.
struct TPictureMapping {
    double scaleX = 0, shiftX = 0, scaleY = 0, shiftY = 0;
    double stepX = 0, stepY = 0; // the axes' tick steps
    int width = 0, height = 0;   // the picture's
    static TPictureMapping Of(const TDraw2D& draw);
    // The world point at the pixel's place, and the pixel a world point falls on (unrounded).
    double WorldX(double px) const { return (px - shiftX) / scaleX; }
    double WorldY(double py) const { return (shiftY - py) / scaleY; }
    double PixelX(double x) const { return scaleX * x + shiftX; }
    double PixelY(double y) const { return shiftY - scaleY * y; }
};

struct THandleSpot {
    THandle handle;
    double x, y;   // world
    double px, py; // picture pixels
};

// "A", "B1", "e1·M" (UTF-8).
std::string HandleName(THandle handle);

// The handles the scene's picture offers, inside the picture: the image's corners only where ABC
// is a true triangle (only then does one matrix take it to any image), the basis tips only where
// the basis is shown.
std::vector<THandleSpot> HandleSpots(const TScene& scene, const TPictureMapping& map);

// The handle a press at the pixel grabs: within 6 pixels, the image's (and the basis tips') before
// ABC's where they overlap, then the nearest.
std::optional<THandleSpot> HandleAt(const std::vector<THandleSpot>& spots, int x, int y);

// The world point a drop at the pixel means: snapped to a quarter of the tick step in each
// coordinate, or with exact set the pixel's own point.
struct TWorldPoint {
    double x, y;
};
TWorldPoint DropPoint(const TPictureMapping& map, int x, int y, bool exact);

// The scene with the handle at the point: a corner of ABC moves and M stays; a corner of the image
// makes M the affine map taking ABC to the image so moved, M's third column kept; a basis tip
// moves its row of M. Where steps make M they stay, and the steps that make the new M follow
// them (StepsToMatrix); where none can, the steps give way to the matrix. None where no such
// scene is in the doubles.
std::optional<TScene> MoveHandle(const TScene& scene, THandle handle, TWorldPoint to,
                                 const TPictureMapping& map);

// The scene's window moved by the pointer's travel in pixels, or zoomed about the pixel by 1.25
// a notch (in for notches > 0); Fit goes off, the window as the picture showed it. The bounds
// are kept to 15 significant digits, as people write them.
TScene PanScene(const TScene& scene, const TWorldWindow& shown, const TPictureMapping& map, int dx,
                int dy);
TScene ZoomScene(const TScene& scene, const TWorldWindow& shown, const TPictureMapping& map, int x,
                 int y, int notches);
