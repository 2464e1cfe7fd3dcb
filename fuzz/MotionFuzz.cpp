// The motion's frames from any scene and time: a time is read or refused in one line; a frame the
// play draws quickly (over a kept backdrop, after another frame) is the fresh press's picture of
// that frame's scene, or both fault alike.
#include "ControlPanel.h"
#include "HeadlessBackend.h"
#include "LinearTransform.h"
#include "MotionFrames.h"
#include "SceneOptions.h"
#include "SceneOracle.h"

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts = SplitAtZeros(data, size);
    TMotionTime t;
    if (const std::string why = ReadMotionTime(parts[0], t); !why.empty()) {
        ExpectOneLine(why);
        return 0;
    }
    if (!(t.numerator >= 0 && t.numerator <= t.denominator && t.denominator > 0)) std::abort();
    parts.erase(parts.begin());
    TScene scene = DesignScene();
    if (!ReadSceneArguments(parts, scene).empty()) return 0;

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
        quick->Draw({1, 2});
    });
    if (!quick) return 0; // the motion's window faults: so did the fresh frame
    const std::size_t before = backend.reports.size();
    app.HandleEvent([&] { quick->Draw(t); });
    const bool quickFaulted = backend.reports.size() > before;
    if (quickFaulted != (freshFaults > 0)) std::abort();
    if (!quickFaulted && Draw2D->Image1->Picture->Bitmap()->Bytes() != fresh) std::abort();
    return 0;
}
