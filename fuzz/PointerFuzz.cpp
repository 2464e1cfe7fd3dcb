// Any sequence of pointer, wheel and key events on the picture, with undo and redo between them:
// nothing hangs or leaves the doubles, every fault is reported as Draw's are, and undoing every
// change gives back the first scene's bits.
#include "app/ControlPanel.h"
#include "app/LinearTransform.h"
#include "app/ScenePicture.h"
#include "app/scene/CurrentScene.h"
#include "forms/HeadlessBackend.h"
#include "fuzz/FuzzInput.h"
#include "plot/Overlays.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool Finite(const TScene& s) {
    for (const auto& row : s.matrix.M)
        for (const double v : row)
            if (!std::isfinite(v)) return false;
    const double values[] = {s.A.x, s.A.y,         s.B.x,         s.B.y,         s.C.x,
                             s.C.y, s.window.xmin, s.window.xmax, s.window.ymin, s.window.ymax};
    for (const double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool SameBits(const TScene& a, const TScene& b) {
    return std::memcmp(&a.matrix, &b.matrix, sizeof a.matrix) == 0 &&
           std::memcmp(&a.A, &b.A, sizeof a.A) == 0 && std::memcmp(&a.B, &b.B, sizeof a.B) == 0 &&
           std::memcmp(&a.C, &b.C, sizeof a.C) == 0 &&
           std::memcmp(&a.window, &b.window, sizeof a.window) == 0 && a.fit == b.fit &&
           a.show == b.show && a.steps == b.steps;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput in(data, size);
    Scene = DesignScene();
    Scene.Setup().show = in.Byte() % (kShowAll + 1);
    Scene.Setup().fit = in.Byte() % 2;
    THeadlessBackend backend;
    TApplication app(backend);
    StartLinearTransform(app);
    Control_Panel->Button1->Click();
    const TScene first = Scene;
    TImage& image = *Draw2D->Image1;
    const char* const keys[] = {"Tab", "Shift+Tab", "Left", "Right", "Up", "Down", "Esc"};
    // Within the history's depth, so that every change can be undone.
    for (int n = 0; n < 300 && in.More(); ++n) {
        const std::uint8_t op = in.Byte();
        const TShiftState shift = in.Byte();
        const int x = std::int16_t(in.Byte() << 8 | in.Byte()) % 700 - 100;
        const int y = std::int16_t(in.Byte() << 8 | in.Byte()) % 700 - 100;
        switch (op % 9) {
        case 0:
            image.UserMouseDown(TMouseButton(in.Byte() % 3), shift, x, y);
            break;
        case 1:
        case 2:
            image.UserMouseMove(shift, x, y);
            break;
        case 3:
            image.UserMouseUp(TMouseButton(in.Byte() % 3), shift, x, y);
            break;
        case 4:
            image.UserMouseWheel(shift, in.Int32(), x, y);
            break;
        case 5:
            image.UserKeyDown(keys[in.Byte() % 7]);
            break;
        case 6:
            app.HandleEvent([] { Scene.Undo(); });
            break;
        case 7:
            app.HandleEvent([] { Scene.Redo(); });
            break;
        default:
            Control_Panel->Button1->Click();
            break;
        }
        if (!Finite(Scene)) std::abort();
    }
    image.UserMouseUp(TMouseButton::mbLeft, 0, 0, 0);
    if (!Finite(Scene)) std::abort();
    // A picture that shows the scene is the one a press on a clear picture makes.
    if (const TScene* shown = PictureScene(); shown && *shown == Scene) {
        const std::vector<std::uint8_t> redrawn = Draw2D->Image1->Picture->Bitmap()->Bytes();
        app.HandleEvent([] {
            ClearPictureAsAtStart();
            PressDraw(Scene);
        });
        if (Draw2D->Image1->Picture->Bitmap()->Bytes() != redrawn) std::abort();
    }
    while (Scene.CanUndo())
        app.HandleEvent([] { Scene.Undo(); });
    if (!SameBits(Scene, first)) std::abort();
    return 0;
}
