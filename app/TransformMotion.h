#pragma once
// The motion from the identity to the scene's matrix (MotionPath.h says how it goes): at t = 1
// the picture is the very one a press of "Draw" makes.
#include "MotionPath.h"
#include "Scene.h"

#include <optional>
#include <string>

// How the motion is played: 45 steps after the first frame, 30 a second, about 1.5 s.
constexpr int kMotionSteps = 45;
constexpr int kMotionFramesPerSecond = 30;

// M(t) on its own; a TMotionPath serves many frames of one matrix.
TMatrix3 MatrixAtTime(const TMatrix3& M, TMotionTime t);

// The window the whole motion is drawn in: the scene's, or with fit one that holds every frame
// (the two end triangles where the frames go straight; an arc can leave their box otherwise).
// Raises the fault Draw would raise where that window cannot be worked out.
TWorldWindow MotionWindow(const TScene& scene, const TMotionPath& path);

// What frame t draws: M(t) on the scene's triangle, in the motion's window.
TScene SceneAtTime(const TScene& scene, TMotionTime t);
TScene SceneAtTime(const TScene& scene, const TMotionPath& path, TWorldWindow window,
                   TMotionTime t);

// Where the frames go straight, that said in words ("each point moves straight to its image, as
// ...") from TMotionPath's reason; "" where they turn (no reason).
std::string StraightMotionSentence(const std::string& whyStraight);

// "0.25" or "k/N" (frame k of N), from 0 to 1. Returns why it is refused, or "" with out set.
std::string ReadMotionTime(const std::string& text, TMotionTime& out);
