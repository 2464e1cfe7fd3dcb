/*
 * Turns presses and drags on a scene's picture into changed scenes. A mapping taken from the drawn
 * picture converts between world points and pixels; HandleSpots lists what lies on the picture,
 * HandleAt picks from that list for a press, DropPoint makes a world point of the release pixel,
 * and MoveHandle builds the new scene. Panning and zooming change the window and switch fitting
 * off. The mapping must belong to the picture being pressed, since pixels and basis lengths are
 * both read from it. Scenes passed in stay untouched; changed copies come back.
 */
#include "app/scene/PictureHandles.h"

#include "app/scene/DoubleText.h"
#include "app/scene/Steps.h"
#include "plot/Overlays.h"

#include <algorithm>
#include <cmath>

TPictureMapping TPictureMapping::Of(const TDraw2D& draw) {
    const TGridSteps steps = GridSteps(draw);
    return {draw.ScaleX, draw.ShiftX, draw.ScaleY,          draw.ShiftY,
            steps.x,     steps.y,     draw.Image1->Width(), draw.Image1->Height()};
}

// Indexed by the enum's value, so the names must keep THandle's order.
std::string HandleName(THandle handle) {
    static const char* const names[] = {"A", "B", "C", "A1", "B1", "C1", "e1\u00b7M", "e2\u00b7M"};
    return names[int(handle)];
}

namespace {

constexpr int kGrabRadius = 6;

// The smaller tick step is the length of both basis vectors. HandleSpots and MoveHandle must share
// it, or a tip would land away from where it was dropped.
double BasisStep(const TPictureMapping& map) {
    return std::min(map.stepX, map.stepY);
}

// ABC's rows (x, y, 1) as a matrix, and its determinant: zero for a degenerate triangle.
double CornersDeterminant(const TScene& s) {
    // Twice the triangle's signed area: corners (0, 0), (4, 1), (1, 4) give 4 * 4 - 1 * 1 = 15.
    return s.A.x * (s.B.y - s.C.y) - s.A.y * (s.B.x - s.C.x) + (s.B.x * s.C.y - s.B.y * s.C.x);
}

TVector3 Image(const TScene& s, const TVector3& p) {
    TVector3 r;
    PointTimesMatrix(p, s.matrix, r);
    return r;
}

bool Finite(double x, double y) {
    return std::isfinite(x) && std::isfinite(y);
}

// c with P c = t, P's rows the corners (x, y, 1), by Cramer's rule.
bool SolveCorners(const TScene& s, const double t[3], double c[3]) {
    const double P[3][3] = {{s.A.x, s.A.y, 1}, {s.B.x, s.B.y, 1}, {s.C.x, s.C.y, 1}};
    const double d = CornersDeterminant(s);
    if (d == 0 || !std::isfinite(d)) return false;
    for (int k = 0; k < 3; ++k) {
        double Q[3][3];
        // Q is P with column k replaced by t; its determinant over P's is c[k].
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                Q[i][j] = j == k ? t[i] : P[i][j];
        const double dk = Q[0][0] * (Q[1][1] * Q[2][2] - Q[1][2] * Q[2][1]) -
                          Q[0][1] * (Q[1][0] * Q[2][2] - Q[1][2] * Q[2][0]) +
                          Q[0][2] * (Q[1][0] * Q[2][1] - Q[1][1] * Q[2][0]);
        c[k] = dk / d;
        // A nearly flat triangle passes the zero test, yet dividing by its tiny d can still
        // overflow.
        if (!std::isfinite(c[k])) return false;
    }
    return true;
}

bool FiniteScene(const TScene& s) {
    for (const auto& row : s.matrix.M)
        for (double v : row)
            if (!std::isfinite(v)) return false;
    return Finite(s.A.x, s.A.y) && Finite(s.B.x, s.B.y) && Finite(s.C.x, s.C.y) &&
           Finite(s.window.xmin, s.window.xmax) && Finite(s.window.ymin, s.window.ymax);
}

} // namespace

std::vector<THandleSpot> HandleSpots(const TScene& scene, const TPictureMapping& map) {
    std::vector<THandleSpot> spots;
    const auto add = [&](THandle h, double x, double y) {
        const double px = map.PixelX(x), py = map.PixelY(y);
        // Rounded as the picture rounds it, the spot is one of its pixels.
        if (!Finite(px, py) ||
            !(px > -0.5 && py > -0.5 && px < map.width - 0.5 && py < map.height - 0.5))
            return;
        spots.push_back({h, x, y, px, py});
    };
    // MoveHandle divides by this determinant to find M, so a flat triangle offers no image corners
    // to drag.
    if (CornersDeterminant(scene) != 0 && std::isfinite(CornersDeterminant(scene))) {
        const TVector3 a1 = Image(scene, scene.A), b1 = Image(scene, scene.B),
                       c1 = Image(scene, scene.C);
        add(THandle::A1, a1.x, a1.y);
        add(THandle::B1, b1.x, b1.y);
        add(THandle::C1, c1.x, c1.y);
    }
    if (scene.show & kShowBasis) {
        const double s = BasisStep(map);
        const TVector3 e1 = Image(scene, {s, 0, 1}), e2 = Image(scene, {0, s, 1});
        add(THandle::E1, e1.x, e1.y);
        add(THandle::E2, e2.x, e2.y);
    }
    add(THandle::A, scene.A.x, scene.A.y);
    add(THandle::B, scene.B.x, scene.B.y);
    add(THandle::C, scene.C.x, scene.C.y);
    return spots;
}

std::optional<THandleSpot> HandleAt(const std::vector<THandleSpot>& spots, int x, int y) {
    std::optional<THandleSpot> best;
    double bestDistance = 0;
    bool bestIsImage = false;
    for (const THandleSpot& spot : spots) {
        const double d = std::hypot(spot.px - x, spot.py - y);
        if (!(d <= kGrabRadius)) continue;
        // Relies on the enum listing A, B, C first; the basis tips count as images here too.
        const bool image = spot.handle >= THandle::A1;
        // An image beats a corner of ABC even from farther off: with A at 1 pixel and A1 at 5, A1
        // wins. At equal distance within a kind the earlier spot stays.
        if (!best || (image && !bestIsImage) || (image == bestIsImage && d < bestDistance)) {
            best = spot;
            bestDistance = d;
            bestIsImage = image;
        }
    }
    return best;
}

TWorldPoint DropPoint(const TPictureMapping& map, int x, int y, bool exact) {
    const double wx = map.WorldX(x), wy = map.WorldY(y);
    if (exact) return {wx, wy};
    const double qx = map.stepX / 4, qy = map.stepY / 4;
    // With a tick step of 1 the grid is 0.25: 1.37 / 0.25 = 5.48 rounds to 5, giving 1.25.
    return {Tidy(std::nearbyint(wx / qx) * qx), Tidy(std::nearbyint(wy / qy) * qy)};
}

namespace {

// M was moved to a new matrix: the steps that made the old one stay, and a step or two after
// them make the new one; where none can (the steps' product has no inverse), they give way.
void KeepSteps(TScene& s) {
    std::vector<TStep> steps;
    // ReadSteps answers true when it refuses the text; such steps cannot be extended, so they are
    // dropped and the moved matrix stands alone.
    if (s.steps.empty() || ReadSteps(s.steps, steps)) return s.steps.clear();
    const std::optional<std::vector<TStep>> more = StepsToMatrix(steps, s.matrix);
    if (!more) return s.steps.clear();
    steps.insert(steps.end(), more->begin(), more->end());
    if (steps.size() > kMaxSteps) return s.steps.clear();
    s.steps = StepsText(steps);
    // Taken from the joined steps, so that the matrix is their product even where rounding sets it
    // slightly off the one asked for.
    s.matrix = StepsMatrix(steps);
}

} // namespace

std::optional<TScene> MoveHandle(const TScene& scene, THandle handle, TWorldPoint to,
                                 const TPictureMapping& map) {
    if (!Finite(to.x, to.y)) return std::nullopt;
    TScene s = scene;
    switch (handle) {
    case THandle::A:
        s.A = {to.x, to.y, 1};
        break;
    case THandle::B:
        s.B = {to.x, to.y, 1};
        break;
    case THandle::C:
        s.C = {to.x, to.y, 1};
        break;
    case THandle::A1:
    case THandle::B1:
    case THandle::C1: {
        TVector3 images[3] = {Image(scene, scene.A), Image(scene, scene.B), Image(scene, scene.C)};
        images[int(handle) - int(THandle::A1)] = {to.x, to.y, 1};
        // A point is a row times M, so each column of M is a system of its own: the corners' rows
        // times it give that coordinate of the three images.
        for (int column = 0; column < 2; ++column) {
            const double t[3] = {images[0][column], images[1][column], images[2][column]};
            double c[3];
            if (!SolveCorners(scene, t, c)) return std::nullopt;
            for (int row = 0; row < 3; ++row)
                s.matrix[row][column] = Tidy(c[row]);
        }
        KeepSteps(s);
        break;
    }
    case THandle::E1:
    case THandle::E2: {
        const int row = handle == THandle::E1 ? 0 : 1;
        const double step = BasisStep(map);
        // The tip lies at step times the row plus M's third row, solved here for the row: with
        // step 2, third row (5, 6) and a drop at (1, 4), it is (-2, -1).
        s.matrix[row][0] = Tidy((to.x - scene.matrix[2][0]) / step);
        s.matrix[row][1] = Tidy((to.y - scene.matrix[2][1]) / step);
        KeepSteps(s);
        break;
    }
    }
    // Checked last, as the divisions above or the rebuilt matrix may have overflowed.
    if (!FiniteScene(s)) return std::nullopt;
    return s;
}

TScene PanScene(const TScene& scene, const TWorldWindow& shown, const TPictureMapping& map, int dx,
                int dy) {
    TScene s = scene;
    // With fit left on, SceneWindow would work out its own window and ignore this one.
    s.fit = false;
    const double wx = dx / map.scaleX, wy = dy / map.scaleY;
    // The window moves against the pointer so the picture follows it: 100 pixels right at 50 a
    // unit takes 2 off both x bounds. Pixel y grows downwards, hence the plus for y.
    s.window = {Tidy(shown.xmin - wx), Tidy(shown.xmax - wx), Tidy(shown.ymin + wy),
                Tidy(shown.ymax + wy)};
    return s;
}

TScene ZoomScene(const TScene& scene, const TWorldWindow& shown, const TPictureMapping& map, int x,
                 int y, int notches) {
    TScene s = scene;
    s.fit = false;
    const double cx = map.WorldX(x), cy = map.WorldY(y);
    TWorldWindow w = shown;
    // One notch at a time, so that the same turns give the same window on every machine.
    for (int i = 0; i < std::abs(notches) && i < 64; ++i) {
        const auto zoom = [&](double& v, double c) {
            // Scaling distances from c keeps the point under the pointer in place: about 2, one
            // notch in takes bounds -2 and 9 to -1.2 and 7.6.
            v = notches > 0 ? c + (v - c) / 1.25 : c + (v - c) * 1.25;
        };
        zoom(w.xmin, cx);
        zoom(w.xmax, cx);
        zoom(w.ymin, cy);
        zoom(w.ymax, cy);
    }
    // Read as people write them: 7.24, not 7.240000000000001.
    s.window = {Tidy(w.xmin), Tidy(w.xmax), Tidy(w.ymin), Tidy(w.ymax)};
    return s;
}
