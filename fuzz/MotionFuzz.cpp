// The motion's frames from any scene and time: a time is read or refused in one line; a frame the
// play draws quickly (over a kept backdrop, after another frame) is the fresh press's picture of
// that frame's scene, or both fault alike. The frame's matrix is finite or faults as Draw does,
// and the ends are exact.
#include "app/LinearTransform.h"
#include "app/MotionFrames.h"
#include "app/ScenePicture.h"
#include "app/scene/CurrentScene.h"
#include "app/scene/TransformMotion.h"
#include "app/text/SceneOptions.h"
#include "forms/HeadlessBackend.h"
#include "fuzz/SceneOracle.h"
#include "numeric/FloatFault.h"
#include "plot/Graph2d_2005.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts = SplitAtZeros(data, size);
    TMotionTime t;
    if (const TRefusal refused = ReadMotionTime(parts[0], t)) {
        ExpectOneLine(refused.Why());
        return 0;
    }
    if (!(t.numerator >= 0 && t.numerator <= t.denominator && t.denominator > 0)) std::abort();
    parts.erase(parts.begin());
    TScene scene = DesignScene();
    if (ReadSceneArguments(parts, scene)) return 0;

    {
        const TMotionPath path(scene.matrix);
        if (!(path.At({0, 1}) == TMatrix3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}})) std::abort();
        if (!(path.At({1, 1}) == scene.matrix)) std::abort();
        if (path.Turns() != path.WhyStraight().empty()) std::abort();
        if (!path.Turns()) ExpectOneLine(path.WhyStraight());
        try {
            const TMatrix3 Mt = path.At(t);
            for (const auto& row : Mt.M)
                for (double v : row)
                    if (!std::isfinite(v)) std::abort();
        } catch (const EFloatFault&) {
            // reported as Draw's faults are, below
        }
    }

    Scene = scene;
    THeadlessBackend backend;
    TApplication app(backend);
    StartLinearTransform(app);
    app.HandleEvent([&] { DrawSceneAfresh(SceneAtTime(scene, t)); });
    const std::size_t freshFaults = backend.reports.size();
    const std::vector<std::uint8_t> fresh = Draw2D->Image1->Picture->Bitmap()->Bytes();
    // Another frame first, as in a play; it may fault where this one does not.
    std::optional<TMotionFrames> quick;
    app.HandleEvent([&] {
        quick.emplace(scene);
        quick->DrawFrame({1, 2});
    });
    if (!quick) return 0; // the motion's window faults: so did the fresh frame
    const std::size_t before = backend.reports.size();
    app.HandleEvent([&] { quick->DrawFrame(t); });
    const bool quickFaulted = backend.reports.size() > before;
    if (quickFaulted != (freshFaults > 0)) std::abort();
    if (!quickFaulted && Draw2D->Image1->Picture->Bitmap()->Bytes() != fresh) std::abort();
    return 0;
}
