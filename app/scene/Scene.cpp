#include "app/scene/Scene.h"

#include "numeric/FloatFault.h"
#include "plot/AxisLabelRoom.h"
#include "plot/Homogeneous.h"

#include <algorithm>
#include <cmath>

TMatrix3 DemoMatrix() {
    TMatrix3 M;
    const double rows[3][3] = {{-2, -1, 0}, {1, 2, 0}, {5, 6, 1}};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            M[j][i] = rows[j][i];
    return M;
}

TScene DesignScene() {
    TScene scene;
    scene.matrix = DemoMatrix();
    scene.A = {0, 0, 1};
    scene.B = {4, 1, 1};
    scene.C = {1, 4, 1};
    scene.window = {-2, 9, -1, 13};
    return scene;
}

namespace {

template <class Scene> auto NumberAt(Scene& scene, int index) -> decltype(&scene.A.x) {
    if (index < 9) return &scene.matrix.M[index / 3][index % 3];
    if (index < 15) {
        decltype(&scene.A) vertices[3] = {&scene.A, &scene.B, &scene.C};
        auto& v = *vertices[(index - 9) / 2];
        return (index - 9) % 2 ? &v.y : &v.x;
    }
    auto& w = scene.window;
    decltype(&scene.A.x) bounds[4] = {&w.xmin, &w.xmax, &w.ymin, &w.ymax};
    return bounds[index - 15];
}

} // namespace

void SetSceneNumber(TScene& scene, int index, double value) {
    *NumberAt(scene, index) = value;
}

void ForgetStaleTexts(TScene& scene) {
    for (int i = 0; i < kSceneNumberCount; ++i) {
        TTypedNumber& typed = scene.typed[std::size_t(i)];
        if (!typed.text.empty() && !TypedFor(typed, SceneNumber(scene, i))) typed = {};
    }
}

namespace {

// The span of a fitted window: the box's larger side, widened by a tenth each side (2 where it
// is 0). Where a span the box still fills half of is 4 times a power of ten, that one: the axes'
// ticks are then that power apart, 4 to a span, labelled with the fewest digits.
double FitSpan(double side) {
    if (!(side > 0)) return 2;
    const double least = side * 1.2, most = side * 2;
    // 4 times 10^n, or 4 / 10^n: each power of ten to 10^22 is exact, so 4e-6 is the double
    // written so, as a side of 2e-6 doubled is.
    double four = 4, ten = 1;
    while (four < least && std::isfinite(four))
        four = 4 * (ten *= 10);
    if (least < 4) {
        while (4 / (ten * 10) >= least && ten < 1e300)
            ten *= 10;
        four = 4 / ten;
    }
    // A hair over it: the axes' decade steps are worked out by repeated tenths, a few units in the
    // last place off their powers of ten, and a span of just 4 steps would count as less.
    return four <= most ? four * (1 + 1e-12) : least;
}

} // namespace

TWorldWindow FitWindow(std::initializer_list<TVector3> points) {
    return FitWindow(std::vector<TVector3>(points));
}

TWorldWindow FitWindow(const std::vector<TVector3>& points) {
    TWorldWindow box{0, 0, 0, 0}; // the origin is always inside
    for (const TVector3& p : points) {
        box.xmin = std::min(box.xmin, p.x);
        box.xmax = std::max(box.xmax, p.x);
        box.ymin = std::min(box.ymin, p.y);
        box.ymax = std::max(box.ymax, p.y);
    }
    // The picture is square: one span across and down gives x and y one scale, and the box sits
    // in the middle.
    const double half = FitSpan(std::max(box.xmax - box.xmin, box.ymax - box.ymin)) / 2;
    const double cx = box.xmin / 2 + box.xmax / 2, cy = box.ymin / 2 + box.ymax / 2;
    TWorldWindow w{cx - half, cx + half, cy - half, cy + half};
    for (double v : {w.xmin, w.xmax, w.ymin, w.ymax, half})
        if (!std::isfinite(v)) RaiseFloatFault(TFloatFaultKind::Overflow);
    // Widened where an axis's label would be cut by the picture's edge, and squared again: a few
    // rounds, as each widening moves the ticks a little.
    // Only a nicety: a window whose ticks the axes' arithmetic cannot count keeps its square.
    for (int round = 0; round < 8; ++round) {
        TLabelRoom room;
        try {
            room = LabelRoomNeeded(w.xmin, w.xmax, w.ymin, w.ymax, kPictureSide, kPictureSide);
        } catch (const EFloatFault&) {
            break;
        }
        if (room.None()) break;
        const double pixel = (w.xmax - w.xmin) / kPictureSide;
        w.xmin -= room.left * pixel;
        w.xmax += room.right * pixel;
        w.ymin -= room.bottom * pixel;
        w.ymax += room.top * pixel;
        const double across = w.xmax - w.xmin, down = w.ymax - w.ymin;
        const double more = std::abs(across - down) / 2;
        if (across > down) {
            w.ymin -= more;
            w.ymax += more;
        } else {
            w.xmin -= more;
            w.xmax += more;
        }
    }
    return w;
}

TWorldWindow SceneWindow(const TScene& scene) {
    if (!scene.fit) return scene.window;
    TVector3 A1, B1, C1;
    PointTimesMatrix(scene.A, scene.matrix, A1);
    PointTimesMatrix(scene.B, scene.matrix, B1);
    PointTimesMatrix(scene.C, scene.matrix, C1);
    return FitWindow({scene.A, scene.B, scene.C, A1, B1, C1});
}
