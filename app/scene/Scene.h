#pragma once
// What "Draw" plots: the matrix, the triangle ABC and the world window. The design's scene unless
// the command line (or the page's address) asks for another.
#include "app/scene/TypedNumber.h"
#include "plot/Homogeneous.h"

#include <array>

#include <initializer_list>
#include <string>
#include <vector>

struct TWorldWindow {
    double xmin, xmax, ymin, ymax;
    bool operator==(const TWorldWindow&) const = default;
};

// The scene's numbers in one flat order: the matrix row by row, then A x, A y, B x, B y, C x, C y,
// then x min, x max, y min, y max.
constexpr int kSceneNumberCount = 19;

struct TScene {
    TMatrix3 matrix;     // applied to row vectors: v' = v . M, the translation in the third row
    TVector3 A, B, C;    // w = 1
    TWorldWindow window; // ignored when fit is set
    bool fit = false;    // the window is FitWindow of both triangles, worked out at each press
    std::string steps;   // where the matrix was built from steps: their text (Steps.h), else ""
    unsigned show = 0;   // the overlays drawn beyond the design's picture (TOverlay bits)
    // The numbers as they were typed, in the flat order; each stands for its number only while
    // the number is still the double it read to (TypedNumber.h), so pictures never look at it.
    std::array<TTypedNumber, kSceneNumberCount> typed{};
    std::vector<TVector3> target; // a challenge's target A', B', C' (w = 1), else none
    bool operator==(const TScene&) const = default;
};

// The scene's number at index in the flat order, and the same set. Inline: every change reads
// all of them.
inline double SceneNumber(const TScene& scene, int index) {
    if (index < 9) return scene.matrix.M[index / 3][index % 3];
    if (index < 15) {
        const TVector3& v = index < 11 ? scene.A : index < 13 ? scene.B : scene.C;
        return (index - 9) % 2 ? v.y : v.x;
    }
    const TWorldWindow& w = scene.window;
    return index == 15 ? w.xmin : index == 16 ? w.xmax : index == 17 ? w.ymin : w.ymax;
}
void SetSceneNumber(TScene& scene, int index, double value);
// Drops the typed texts that no longer stand for their numbers, so that two scenes with the
// same numbers typed the same compare equal.
void ForgetStaleTexts(TScene& scene);

// The design's matrix: (x, y, 1) goes to (-2x + y + 5, -x + 2y + 6, 1).
TMatrix3 DemoMatrix();

// The design's scene: DemoMatrix, A (0, 0), B (4, 1), C (1, 4), the window [-2, 9] x [-1, 13].
TScene DesignScene();

// The drawing window's picture, square, as the program makes it.
constexpr int kPictureSide = 500;

// A square window around the points and the origin, so that x and y have one scale in the square
// picture: the larger side of their box widened by a tenth each side (a span of 2 where it is 0),
// or more, up to twice the side, where the axes' labels then have fewer digits; then widened by
// the few pixels an axis's label needs where the picture's edge would cut it. Raises the
// overflow fault where that window is beyond doubles.
TWorldWindow FitWindow(const std::vector<TVector3>& points);
TWorldWindow FitWindow(std::initializer_list<TVector3> points);

// The window a press draws in: the scene's, or with fit the fit of the triangle and its image.
TWorldWindow SceneWindow(const TScene& scene);
