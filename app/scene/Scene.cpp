#include "app/scene/Scene.h"

#include "numeric/FloatFault.h"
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

void Widen(double& lo, double& hi) {
    const double span = hi - lo;
    const double margin = span > 0 ? span / 10 : 1;
    lo -= margin;
    hi += margin;
}

} // namespace

TWorldWindow FitWindow(std::initializer_list<TVector3> points) {
    return FitWindow(std::vector<TVector3>(points));
}

TWorldWindow FitWindow(const std::vector<TVector3>& points) {
    TWorldWindow w{0, 0, 0, 0}; // the origin is always inside
    for (const TVector3& p : points) {
        w.xmin = std::min(w.xmin, p.x);
        w.xmax = std::max(w.xmax, p.x);
        w.ymin = std::min(w.ymin, p.y);
        w.ymax = std::max(w.ymax, p.y);
    }
    Widen(w.xmin, w.xmax);
    Widen(w.ymin, w.ymax);
    for (double v : {w.xmin, w.xmax, w.ymin, w.ymax})
        if (!std::isfinite(v)) RaiseFloatFault(TFloatFaultKind::Overflow);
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
