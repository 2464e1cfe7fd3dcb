#pragma once
// The motion from the identity to the scene's matrix: at time t the matrix is
// M(t) = (1 - t) I + t M, so each point slides on the straight segment from itself to its image,
// and at t = 1 the picture is the very one a press of "Draw" makes.
#include "Scene.h"

#include <optional>
#include <string>

// t as a quotient, divided in extended precision: frame k of N is exactly k / N on every target.
struct TMotionTime {
    double numerator = 1;
    double denominator = 1;
    bool operator==(const TMotionTime&) const = default;
};

// How the motion is played: 45 steps after the first frame, 30 a second, about 1.5 s.
constexpr int kMotionSteps = 45;
constexpr int kMotionFramesPerSecond = 30;

// M(t), each entry worked out in extended precision and stored as a double.
TMatrix3 MatrixAtTime(const TMatrix3& M, TMotionTime t);

// What frame t draws: M(t) on the scene's triangle, in the window of the whole motion (the
// scene's, or with fit the fit of the triangle and its image, which holds every frame). Raises the
// fault Draw would raise where that window cannot be worked out.
TScene SceneAtTime(const TScene& scene, TMotionTime t);

// "0.25" or "k/N" (frame k of N), from 0 to 1. Returns why it is refused, or "" with out set.
std::string ReadMotionTime(const std::string& text, TMotionTime& out);
