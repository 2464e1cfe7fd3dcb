#include "app/MotionFrames.h"

#include "app/ScenePicture.h"

#include <algorithm>

TMotionFrames::TMotionFrames(const TScene& scene)
    : motion_(scene), scene_(SceneAtTime(scene, motion_, MotionWindow(scene, motion_), {0, 1})) {}

void TMotionFrames::DrawFrame(TMotionTime t) {
    if (scene_.show) {
        // The overlays move with the image and lie under the backdrop: each frame is drawn whole.
        kept_ = false;
        TScene frame = scene_;
        frame.matrix = motion_.At(t);
        DrawSceneAfresh(frame);
        return;
    }
    TBitmap& picture = *Draw2D->Image1->Picture->Bitmap();
    TCanvas& canvas = *picture.Canvas();
    const bool untouched =
        kept_ && backdrop_.Fits(picture) && Draw2D->Drawn.items == lastFrame_.items;
    if (!untouched) {
        ClearPictureAsAtStart();
        DrawBackdrop(scene_);
        backdrop_.Keep(*Draw2D);
        kept_ = true;
    } else {
        // A triangle wholly off the picture covered nothing of it.
        backdrop_.RestoreBox(picture, left_, top_, right_, bottom_);
        backdrop_.RestoreState(*Draw2D);
    }
    DrawImage(motion_.At(t));
    // A pen w pixels wide covers blocks reaching w - 1 pixels up and left of the line's pixels.
    const TDraw2D& d = *Draw2D;
    const std::int64_t margin = std::max(canvas.Pen->Width, 1) + 1;
    const std::int64_t xs[3] = {d.ScreenX(d.A1.x), d.ScreenX(d.B1.x), d.ScreenX(d.C1.x)};
    const std::int64_t ys[3] = {d.ScreenY(d.A1.y), d.ScreenY(d.B1.y), d.ScreenY(d.C1.y)};
    left_ = std::max<std::int64_t>(0, *std::min_element(xs, xs + 3) - margin);
    right_ = std::min<std::int64_t>(picture.Width() - 1, *std::max_element(xs, xs + 3) + margin);
    top_ = std::max<std::int64_t>(0, *std::min_element(ys, ys + 3) - margin);
    bottom_ = std::min<std::int64_t>(picture.Height() - 1, *std::max_element(ys, ys + 3) + margin);
    lastFrame_ = d.Drawn;
}
