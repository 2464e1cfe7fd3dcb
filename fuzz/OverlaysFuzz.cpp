// Every overlay on any scene the command line can give: a press with overlays faults exactly when
// the same press without them does, with the same fault, and the words it writes lie wholly on the
// picture, none over another.
#include "app/LinearTransform.h"
#include "app/ScenePicture.h"
#include "app/scene/CurrentScene.h"
#include "app/text/SceneOptions.h"
#include "forms/HeadlessBackend.h"
#include "fuzz/SceneOracle.h"
#include "numeric/FloatFault.h"
#include "plot/Graph2d_2005.h"
#include "plot/Overlays.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

namespace {

// The first fault a fresh press of the scene reports, or "".
std::string PressFault(const TScene& scene) {
    Scene = scene;
    THeadlessBackend backend;
    TApplication app(backend);
    StartLinearTransform(app);
    app.HandleEvent([&] { DrawSceneAfresh(scene); });
    if (!backend.reports.empty()) return backend.reports.front();
    const TBitmap& picture = *Draw2D->Image1->Picture->Bitmap();
    // Every word wholly inside the picture, and none covering another.
    std::vector<const TDrawnWords*> words;
    for (const TDrawnItem& item : Draw2D->Drawn.items)
        if (const auto* w = std::get_if<TDrawnWords>(&item)) {
            if (w->text.empty() || w->left < 0 || w->top < 0 || w->width <= 0 ||
                w->left + w->width > picture.Width() || w->top + w->height > picture.Height())
                std::abort();
            for (const TDrawnWords* v : words)
                if (w->left < v->left + v->width && v->left < w->left + w->width &&
                    w->top < v->top + v->height && v->top < w->top + w->height)
                    std::abort();
            words.push_back(w);
        }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned show = 1 + data[0] % kShowAll;
    std::vector<std::string> parts = SplitAtZeros(data + 1, size - 1);
    TScene scene = DesignScene();
    if (ReadSceneArguments(parts, scene)) return 0;
    scene.show = 0;
    const std::string plain = PressFault(scene);
    scene.show = show;
    if (PressFault(scene) != plain) std::abort();
    return 0;
}
