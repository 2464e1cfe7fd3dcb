#pragma once
// The motion from the identity to the scene's matrix (MotionPath.h says how it goes): at t = 1
// the picture is the very one a press of "Draw" makes. A matrix built from steps moves step by
// step, each step as its own motion in an equal share of the time.
#include "app/scene/MotionPath.h"
#include "app/scene/Refusal.h"
#include "app/scene/Scene.h"

#include <optional>
#include <string>
#include <vector>

// How the motion is played: 45 steps after the first frame, 30 a second, about 1.5 s; a matrix
// built from steps, 30 for each step.
constexpr int kMotionSteps = 45;
constexpr int kMotionStepsPerStep = 30;
constexpr int kMotionFramesPerSecond = 30;

// M(t) on its own; a TMotionPath serves many frames of one matrix.
TMatrix3 MatrixAtTime(const TMatrix3& M, TMotionTime t);

// The scene's motion: its matrix's path, or with steps S1 ... Sn, at t = (k + s) / n the
// product of the first k steps times S(k+1)'s path at s. So t = k / n is the matrix after k
// steps exactly, and t = 1 the scene's matrix.
class TSceneMotion {
public:
    explicit TSceneMotion(const TScene& scene);
    // Raises the overflow fault where an entry is beyond the doubles.
    TMatrix3 At(TMotionTime t) const;
    // The steps after the first frame: kMotionSteps, or kMotionStepsPerStep a step.
    int Frames() const;
    // Whether the triangle may leave the box of its two ends on the way (it turns, or passes
    // through the steps' images).
    bool LeavesEndsBox() const;
    // Why the frames go straight, "" where they turn or follow steps.
    const std::string& WhyStraight() const;

private:
    TMatrix3 M_;
    std::vector<TMotionPath> paths_;   // M's own, or each step's
    std::vector<TMatrix3> beforeStep_; // with steps: the product of the steps before each
};

// Why the scene's motion goes straight, in a sentence (StraightMotionSentence), "" where it turns
// or follows steps.
std::string SceneMotionSentence(const TScene& scene);

// The window the whole motion is drawn in: the scene's, or with fit one that holds every frame
// (the two end triangles where the frames go straight; an arc can leave their box otherwise).
// Raises the fault Draw would raise where that window cannot be worked out.
TWorldWindow MotionWindow(const TScene& scene, const TSceneMotion& motion);

// What frame t draws: M(t) on the scene's triangle, in the motion's window.
TScene SceneAtTime(const TScene& scene, TMotionTime t);
TScene SceneAtTime(const TScene& scene, const TSceneMotion& motion, TWorldWindow window,
                   TMotionTime t);

// Where the frames go straight, that said in words ("each point moves straight to its image, as
// ...") from TMotionPath's reason; "" where they turn (no reason).
std::string StraightMotionSentence(const std::string& whyStraight);

// "0.25" or "k/N" (frame k of N), from 0 to 1. Returns why it is refused, or no refusal with out
// set.
TRefusal ReadMotionTime(const std::string& text, TMotionTime& out);
