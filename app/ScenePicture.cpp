#include "app/ScenePicture.h"

#include "app/KeptPicture.h"
#include "app/SceneListener.h"
#include "app/scene/CurrentScene.h"
#include "app/scene/Steps.h"
#include "app/text/MatrixFactsText.h"
#include "graphics/Canvas.h"
#include "graphics/CanvasState.h"
#include "graphics/SegmentFootprint.h"
#include "i18n/Language.h"
#include "i18n/Latin1.h"
#include "plot/Graph2d_2005.h"
#include "plot/Overlays.h"

#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace {
// The axes of the last window drawn afresh, as the picture had them before the triangles, and the
// triangles' corners on the picture since: a scene of the same window, drawn over them, needs only
// the pixels under those triangles put back.
struct TKeptAxes {
    bool valid = false; // the triangles were drawn whole over them
    TWorldWindow window{};
    TKeptPicture picture;
    std::array<TPoint, 6> corners{};
};

// What is known of the drawing window's picture, kept by that window: a program started beside
// this one (the export of a test, say) has a window and a record of its own.
class TPictureKnown : public TComponent {
public:
    explicit TPictureKnown(TComponent* window) : TComponent(window) {}
    ~TPictureKnown() override {
        if (last == this) last = nullptr;
    }
    static TPictureKnown* last; // the one found last, while it lives

    bool clear = false;      // white as at start-up
    bool showsScene = false; // shows scene exactly, as one press on a clear picture draws it
    TScene scene;
    TKeptAxes kept;
};
TPictureKnown* TPictureKnown::last = nullptr;

TPictureKnown& Known() {
    TPictureKnown*& last = TPictureKnown::last;
    if (last && last->Owner() == Draw2D) return *last;
    last = nullptr;
    for (TComponent* c : Draw2D->Components())
        if (auto* known = dynamic_cast<TPictureKnown*>(c)) last = known;
    if (!last) last = new TPictureKnown(Draw2D);
    return *last;
}

// The scene's steps, read; none where it has none or they do not read.
std::vector<TStep> ReadSceneSteps(const TScene& scene) {
    std::vector<TStep> steps;
    if (scene.steps.empty() || ReadSteps(scene.steps, steps)) return {};
    return steps;
}

// Each step's name, in the picture's Latin-1: its kind's word ("translate", "Verschiebung").
std::vector<std::string> StepNames(const std::vector<TStep>& steps) {
    std::vector<std::string> names;
    for (const TStep& step : steps)
        names.push_back(Latin1Of(StepKindWord(step, false)));
    return names;
}

// The products of the first 1, 2, ... of the steps, all but the last.
std::vector<TMatrix3> ProductsBeforeLastStep(const std::vector<TStep>& steps) {
    std::vector<TMatrix3> products;
    for (std::size_t k = 1; k < steps.size(); ++k)
        products.push_back(StepsMatrix({steps.begin(), steps.begin() + std::ptrdiff_t(k)}));
    return products;
}

// Gives the steps' names, for the words drawn over the triangles.
std::vector<TOverlayWord> DrawWindowAndAxes(const TScene& scene, const std::vector<TStep>& steps) {
    TDraw2D& d = *Draw2D;
    d.A = scene.A;
    d.B = scene.B;
    d.C = scene.C;
    // The images are worked out once more below, where the picture records them.
    const TWorldWindow window = SceneWindow(scene);
    d.XMin = window.xmin;
    d.XMax = window.xmax;
    d.YMin = window.ymin;
    d.YMax = window.ymax;
    d.SetWorldWindow(d.XMin, d.XMax, d.YMin, d.YMax);
    std::vector<TOverlayWord> stepNames;
    if (scene.show) {
        DrawOverlaysUnder(d, scene.matrix, scene.show);
        if (scene.show & kShowSteps)
            stepNames =
                DrawStepImages(d, {d.A, d.B, d.C}, ProductsBeforeLastStep(steps), StepNames(steps));
    }
    d.Red = 255;
    d.Green = 0;
    d.Blue = 0;
    d.AxisX(d.XMin, d.XMax, 0, d.Red, d.Green, d.Blue);
    d.AxisY(d.YMin, d.YMax, 0, d.Red, d.Green, d.Blue);
    return stepNames;
}

} // namespace

const TScene* PictureScene() {
    const TPictureKnown& r = Known();
    return r.showsScene ? &r.scene : nullptr;
}

void ClearPictureAtStart() {
    Draw2D->ClearPicture(255, 255, 255);
    TPictureKnown& r = Known();
    r.clear = true;
    r.showsScene = false;
    r.kept.valid = false;
}

void PressDraw(const TScene& scene) {
    // Known only once the press has drawn all of it.
    TPictureKnown& r = Known();
    const bool onClear = std::exchange(r.clear, false);
    r.showsScene = false;
    r.kept.valid = false;
    // Read once for the press: the steps' images and their names.
    const std::vector<TStep> steps = ReadSceneSteps(scene);
    const std::vector<TOverlayWord> stepNames = DrawWindowAndAxes(scene, steps);
    DrawTriangleABC();
    if (scene.target.size() == 3) DrawTarget(scene.target);
    if (!steps.empty() && StepsMatrix(steps) == scene.matrix)
        Draw2D->Drawn.Add(TDrawnSteps{DescribeSteps(steps)});
    // The matrix's entries as typed, for the description, where any was.
    for (int i = 0; i < 9; ++i)
        if (TypedFor(scene.typed[std::size_t(i)], SceneNumber(scene, i))) {
            TDrawnTypedMatrix typed{scene.matrix, {}};
            for (int k = 0; k < 9; ++k)
                if (TypedFor(scene.typed[std::size_t(k)], SceneNumber(scene, k)))
                    typed.typed[std::size_t(k)] = scene.typed[std::size_t(k)].text;
            Draw2D->Drawn.Add(typed);
            break;
        }
    DrawImage(scene.matrix);
    if ((scene.show & ~(kShowGrid | kShowSteps)) || !stepNames.empty()) {
        // Presses of one matrix (a motion's last frame, edits of the triangle or the window)
        // share its facts, worked out once.
        static TMatrix3 known;
        static TMatrixFacts facts = FactsOf(known);
        static TOverlayWords words = OverlayWordsOf(facts);
        static std::string_view wordsLanguage = CurrentLanguage();
        if (std::memcmp(&scene.matrix, &known, sizeof known) != 0) {
            facts = FactsOf(scene.matrix);
            words = OverlayWordsOf(facts);
            known = scene.matrix;
        } else if (wordsLanguage != CurrentLanguage()) {
            words = OverlayWordsOf(facts);
        }
        wordsLanguage = CurrentLanguage();
        DrawOverlaysOver(*Draw2D, scene.matrix, facts, scene.show, words, stepNames, scene.target);
    }
    if (onClear) {
        r.scene = scene;
        r.showsScene = true;
    }
}

void DrawBackdrop(const TScene& scene) {
    DrawWindowAndAxes(scene);
    DrawTriangleABC();
}

void DrawWindowAndAxes(const TScene& scene) {
    DrawWindowAndAxes(scene,
                      scene.show & kShowSteps ? ReadSceneSteps(scene) : std::vector<TStep>{});
}

void DrawTriangleABC() {
    TDraw2D& d = *Draw2D;
    d.Red = 0;
    d.Green = 160;
    d.Blue = 160;
    d.Image1->Canvas()->Pen->Width = 2;
    d.Triangle(d.A, d.B, d.C, d.Red, d.Green, d.Blue);
}

void DrawTarget(const std::vector<TVector3>& target) {
    // Wider than the image's pen, so that an image on target shows the target around it.
    TDraw2D& d = *Draw2D;
    TCanvas& canvas = *d.Image1->Canvas();
    const int width = canvas.Pen->Width;
    canvas.Pen->Width = 4;
    d.Triangle(target[0], target[1], target[2], kTargetColour.red, kTargetColour.green,
               kTargetColour.blue);
    canvas.Pen->Width = width;
}

void DrawImage(const TMatrix3& M) {
    TDraw2D& d = *Draw2D;
    d.TransformTriangle(d.A, d.B, d.C, M, d.A1, d.B1, d.C1);
    d.Red = 160;
    d.Green = 0;
    d.Blue = 160;
    d.Triangle(d.A1, d.B1, d.C1, d.Red, d.Green, d.Blue);
}

void ClearPictureAsAtStart() {
    // The canvas as start-up leaves it: a press leaves its pen two pixels wide.
    TCanvasState::Initial().RestoreTo(*Draw2D->Image1->Canvas());
    ClearPictureAtStart();
}

namespace {

// Only the design's own drawing, with nothing over or under the triangles.
bool Plain(const TScene& scene) {
    return scene.show == 0 && scene.steps.empty() && scene.target.empty();
}

std::array<TPoint, 6> CornersOnPicture() {
    const TDraw2D& d = *Draw2D;
    const TVector3* corners[6] = {&d.A, &d.B, &d.C, &d.A1, &d.B1, &d.C1};
    std::array<TPoint, 6> points;
    for (int i = 0; i < 6; ++i)
        points[std::size_t(i)] = {d.ScreenX(corners[i]->x), d.ScreenY(corners[i]->y)};
    return points;
}

// What a plain press draws after the axes; the picture then shows the scene, and where its
// triangles lie is kept for the next redraw over the same axes.
void DrawTrianglesOverAxes(const TScene& scene) {
    DrawTriangleABC();
    DrawImage(scene.matrix);
    TPictureKnown& r = Known();
    r.kept.corners = CornersOnPicture();
    r.kept.valid = true;
    r.clear = false;
    r.scene = scene;
    r.showsScene = true;
}

// The triangles drawn over the kept axes: the very picture and record a press on a clear picture
// makes, for a plain scene of the kept window.
bool RedrawOverKeptAxes(const TScene& scene) {
    TPictureKnown& r = Known();
    TKeptAxes& kept = r.kept;
    const TScene* shown = PictureScene();
    if (!kept.valid || !shown || !Plain(*shown) || !Plain(scene) || scene.fit != shown->fit ||
        (!scene.fit && !(scene.window == kept.window)) || (scene.fit && !(scene == *shown)))
        return false;
    TDraw2D& d = *Draw2D;
    TBitmap& picture = *d.Image1->Picture->Bitmap();
    if (!kept.picture.Fits(picture)) return false;
    r.showsScene = false;
    kept.valid = false; // until the triangles are drawn whole
    for (int t = 0; t < 6; t += 3)
        for (int i = 0; i < 3; ++i)
            RestoreSegmentFootprint(picture, kept.picture.Pixels(),
                                    kept.corners[std::size_t(t + i)],
                                    kept.corners[std::size_t(t + (i + 1) % 3)]);
    kept.picture.RestoreState(d);
    d.A = scene.A;
    d.B = scene.B;
    d.C = scene.C;
    DrawTrianglesOverAxes(scene);
    return true;
}

} // namespace

void DrawSceneAfresh() {
    DrawSceneAfresh(Scene);
}

void DrawSceneAfresh(const TScene& scene) {
    if (RedrawOverKeptAxes(scene)) return;
    TPictureKnown& r = Known();
    r.kept.valid = false;
    ClearPictureAsAtStart();
    if (!Plain(scene)) return PressDraw(scene);
    // As PressDraw draws a plain scene, with the axes kept on the way.
    r.clear = false;
    DrawWindowAndAxes(scene, {});
    TDraw2D& d = *Draw2D;
    r.kept.window = {d.XMin, d.XMax, d.YMin, d.YMax};
    r.kept.picture.Keep(d);
    DrawTrianglesOverAxes(scene);
}

void FollowCurrentSceneInPicture() {
    new TSceneListener(Draw2D, [](const TScene& scene, const void*) {
        if (const TScene* shown = PictureScene(); shown && *shown == scene) return;
        DrawSceneAfresh(scene);
    });
}
