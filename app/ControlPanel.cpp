#include "ControlPanel.h"

#include "Canvas.h"
#include "MatrixFactsText.h"
#include "Overlays.h"
#include "Steps.h"

#include <cstring>
#include <utility>

TScene Scene = DesignScene();

namespace {
bool pictureClear = true;
bool pictureShowsScene = false;
TScene pictureScene;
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
}

void DrawSceneAfresh(const TScene& scene) {
    ClearPictureAsAtStart();
    PressDraw(scene);
}
