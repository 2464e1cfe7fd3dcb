#pragma once
// The motion's frames in the drawing window, quickly: the backdrop (the window, the axes, the
// triangle ABC) is the same in every frame, so it is drawn once and kept; each frame puts back
// the part of it the last moving triangle covered, and draws the moving triangle over it. Each
// frame is the very picture a fresh press of that frame's scene (SceneAtTime) makes. With overlays
// shown, which move with the image and lie under the backdrop, each frame is drawn whole.
#include "app/KeptPicture.h"
#include "app/scene/TransformMotion.h"
#include "plot/PictureRecord.h"

#include <cstdint>
#include <string>

class TMotionFrames {
public:
    explicit TMotionFrames(const TScene& scene);
    // Raises the faults a press of that frame's scene would raise.
    void DrawFrame(TMotionTime t);
    // StraightMotionSentence of the motion.
    std::string Straight() const { return StraightMotionSentence(motion_.WhyStraight()); }
    // The steps after the first frame.
    int Frames() const { return motion_.Frames(); }

private:
    TSceneMotion motion_;
    TScene scene_; // with the motion's window, fit worked out
    bool kept_ = false;
    TKeptPicture backdrop_;
    // Where the last frame's triangle lies (pixels, inclusive), and what that frame recorded:
    // while the picture still records just that, nothing else has drawn on it since.
    std::int64_t left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;
    TPictureRecord lastFrame_;
};
