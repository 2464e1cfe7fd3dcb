#include "ControlPanel.h"

#include "Canvas.h"
#include "MatrixFactsText.h"
#include "Overlays.h"
#include "SegmentFootprint.h"
#include "Steps.h"

#include <array>
#include <cstring>
#include <utility>

TScene Scene = DesignScene();

namespace {
bool pictureClear = true;
bool pictureShowsScene = false;
TScene pictureScene;

// The axes of the last window drawn afresh, as the picture had them before the triangles, and the
// triangles' corners on the picture since: a scene of the same window, drawn over them, needs only
// the pixels under those triangles put back.
struct TKeptAxes {
    bool valid = false;
    TWorldWindow window{};
    std::vector<std::uint8_t> pixels;
    TPen pen;
    TBrush brush;
    TFont font;
    TPoint position;
    TPictureRecord record;
    std::array<TPoint, 6> corners{};
};
TKeptAxes kept;
} // namespace

const TScene* PictureScene() {
    return pictureShowsScene ? &pictureScene : nullptr;
}

void TControl_Panel::SetDrawCaption(TObject*) {
    TApplication::Current().CreateForm(Draw2D);
    Draw2D->SetClientWidth(500);
    Draw2D->SetClientHeight(500);
    Draw2D->SetPictureSize(500, 500);
    Draw2D->ClearPicture(255, 255, 255);
    pictureClear = true;
    pictureShowsScene = false;
    Draw2D->SetTop(40);
    Draw2D->SetLeft(220);
    Draw2D->SetCaption("Linear Transform");
    Draw2D->SetVisible(true);
}

void TControl_Panel::Transformation(TObject*) {
    PressDraw(Scene);
}

void PressDraw(const TScene& scene) {
    // Known only once the press has drawn all of it.
    const bool onClear = std::exchange(pictureClear, false);
    pictureShowsScene = false;
    kept.valid = false;
    DrawBackdrop(scene);
    // Named only where the matrix is their product: not a motion's frame on the way.
    if (std::vector<TStep> steps; !scene.steps.empty() && ReadSteps(scene.steps, steps).empty() &&
                                  StepsMatrix(steps) == scene.matrix)
        Draw2D->Drawn.Add(TDrawnSteps{DescribeSteps(steps)});
    DrawImage(scene.matrix);
    if (scene.show & ~(kShowGrid | kShowSteps)) {
        // Presses of one matrix (a motion's last frame, edits of the triangle or the window)
        // share its facts, worked out once.
        static TMatrix3 known;
        static TMatrixFacts facts = FactsOf(known);
        static TOverlayWords words = OverlayWordsOf(facts);
        if (std::memcmp(&scene.matrix, &known, sizeof known) != 0) {
            facts = FactsOf(scene.matrix);
            words = OverlayWordsOf(facts);
            known = scene.matrix;
        }
        DrawOverlaysOver(*Draw2D, scene.matrix, facts, scene.show, words);
    }
    if (onClear) {
        pictureScene = scene;
        pictureShowsScene = true;
    }
}

namespace {

// The products of the first 1, 2, ... of the scene's steps, all but the last.
std::vector<TMatrix3> ProductsBeforeLastStep(const TScene& scene) {
    std::vector<TStep> steps;
    if (scene.steps.empty() || !ReadSteps(scene.steps, steps).empty()) return {};
    std::vector<TMatrix3> products;
    for (std::size_t k = 1; k < steps.size(); ++k)
        products.push_back(StepsMatrix({steps.begin(), steps.begin() + std::ptrdiff_t(k)}));
    return products;
}

} // namespace

void DrawBackdrop(const TScene& scene) {
    DrawWindowAndAxes(scene);
    DrawTriangleABC();
}

void DrawWindowAndAxes(const TScene& scene) {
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
    if (scene.show) {
        DrawOverlaysUnder(d, scene.matrix, scene.show);
        if (scene.show & kShowSteps)
            DrawStepImages(d, {d.A, d.B, d.C}, ProductsBeforeLastStep(scene));
    }
    d.Red = 255;
    d.Green = 0;
    d.Blue = 0;
    d.AxisX(d.XMin, d.XMax, 0, d.Red, d.Green, d.Blue);
    d.AxisY(d.YMin, d.YMax, 0, d.Red, d.Green, d.Blue);
}

void DrawTriangleABC() {
    TDraw2D& d = *Draw2D;
    d.Red = 0;
    d.Green = 160;
    d.Blue = 160;
    d.Image1->Canvas()->Pen->Width = 2;
    d.Triangle(d.A, d.B, d.C, d.Red, d.Green, d.Blue);
}

void DrawImage(const TMatrix3& M) {
    TDraw2D& d = *Draw2D;
    d.TransformTriangle(d.A, d.B, d.C, M, d.A1, d.B1, d.C1);
    d.Red = 160;
    d.Green = 0;
    d.Blue = 160;
    d.Triangle(d.A1, d.B1, d.C1, d.Red, d.Green, d.Blue);
}

void TControl_Panel::Finish(TObject*) {
    Draw2D->SetVisible(false);
    Halt(0);
}

void ClearPictureAsAtStart() {
    // The canvas as start-up leaves it: a press leaves its pen two pixels wide.
    TCanvas& canvas = *Draw2D->Image1->Canvas();
    *canvas.Pen = TPen{};
    *canvas.Brush = TBrush{};
    *canvas.Font = TFont{};
    canvas.MoveTo(0, 0);
    Draw2D->ClearPicture(255, 255, 255);
    pictureClear = true;
    pictureShowsScene = false;
    kept.valid = false;
}

namespace {

// Only the design's own drawing, with nothing over or under the triangles.
bool Plain(const TScene& scene) {
    return scene.show == 0 && scene.steps.empty();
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
    kept.corners = CornersOnPicture();
    kept.valid = true;
    pictureClear = false;
    pictureScene = scene;
    pictureShowsScene = true;
}

// The triangles drawn over the kept axes: the very picture and record a press on a clear picture
// makes, for a plain scene of the kept window.
bool RedrawOverKeptAxes(const TScene& scene) {
    const TScene* shown = PictureScene();
    if (!kept.valid || !shown || !Plain(*shown) || !Plain(scene) || scene.fit != shown->fit ||
        (!scene.fit && !(scene.window == kept.window)) || (scene.fit && !(scene == *shown)))
        return false;
    TDraw2D& d = *Draw2D;
    TBitmap& picture = *d.Image1->Picture->Bitmap();
    if (picture.Bytes().size() != kept.pixels.size()) return false;
    pictureShowsScene = false;
    kept.valid = false; // until the triangles are drawn whole
    for (int t = 0; t < 6; t += 3)
        for (int i = 0; i < 3; ++i)
            RestoreSegmentFootprint(picture, kept.pixels, kept.corners[std::size_t(t + i)],
                                    kept.corners[std::size_t(t + (i + 1) % 3)]);
    TCanvas& canvas = *d.Image1->Canvas();
    *canvas.Pen = kept.pen;
    *canvas.Brush = kept.brush;
    *canvas.Font = kept.font;
    canvas.MoveTo(kept.position.X, kept.position.Y);
    d.Drawn = kept.record;
    d.A = scene.A;
    d.B = scene.B;
    d.C = scene.C;
    DrawTrianglesOverAxes(scene);
    return true;
}

} // namespace

void DrawSceneAfresh(const TScene& scene) {
    if (RedrawOverKeptAxes(scene)) return;
    kept.valid = false;
    ClearPictureAsAtStart();
    if (!Plain(scene)) return PressDraw(scene);
    // As PressDraw draws a plain scene, with the axes kept on the way.
    pictureClear = false;
    DrawWindowAndAxes(scene);
    TDraw2D& d = *Draw2D;
    TCanvas& canvas = *d.Image1->Canvas();
    kept.window = {d.XMin, d.XMax, d.YMin, d.YMax};
    kept.pixels = d.Image1->Picture->Bitmap()->Bytes();
    kept.pen = *canvas.Pen;
    kept.brush = *canvas.Brush;
    kept.font = *canvas.Font;
    kept.position = canvas.PenPos();
    kept.record = d.Drawn;
    DrawTrianglesOverAxes(scene);
}
