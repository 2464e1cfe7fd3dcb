#pragma once
// A challenge: a target triangle A'B'C' that the image A1B1C1 of the triangle ABC is to reach,
// the tools allowed to get there, and words for the learner (a title, the task, a hint).
#include "app/scene/Scene.h"
#include "app/scene/Steps.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The ways of changing M that a challenge may allow.
enum TChallengeTool : unsigned {
    kToolMatrix = 1,  // typing M
    kToolSteps = 2,   // building M from steps of the allowed kinds
    kToolBasis = 4,   // dragging the basis arrows' tips
    kToolCorners = 8, // dragging the image's corners
    kAllTools = 15,
};

// The kinds of step a challenge may allow: the turns, scalings and reflections about the origin
// apart from those about other points and lines, which they are to be composed into.
enum TStepKindBit : unsigned {
    kKindTranslate = 1,
    kKindRotate = 2,      // about the origin
    kKindRotateAbout = 4, // about another point
    kKindScale = 8,       // about the origin
    kKindScaleAbout = 16, // about another point
    kKindShear = 32,
    kKindReflectAxes = 64,  // reflect x, reflect y
    kKindReflectLine = 128, // reflect DEG
    kKindMatrix = 256,
    kAllKinds = 511,
};

// The kind bit of a step.
unsigned StepKindBit(const TStep& step);

struct TChallenge {
    std::string title, task, hint;
    TVector3 A{1, 1, 1}, B{3, 1, 1}, C{1, 2, 1}; // the triangle, w = 1
    std::array<TVector3, 3> target{};            // A', B', C', w = 1
    unsigned tools = kAllTools;
    unsigned kinds = kAllKinds; // the step kinds allowed with kToolSteps
    std::size_t mostSteps = 0;  // at most this many steps; 0: no limit
    std::string solution; // a shortest list of steps that meets it, as StepsText writes it, or ""
    bool operator==(const TChallenge&) const = default;
};

// The scene a challenge starts from: its triangle, the identity, a window that holds the
// triangle and the target from the start, so that the picture does not jump as M changes.
TScene ChallengeScene(const TChallenge& challenge);

// How close a corner must be to count as on target where the numbers are not exact: a quarter of
// the smaller of the two axes' tick steps in the challenge's window.
double ChallengeTolerance(const TChallenge& challenge);

// What the learner made, and with which tool.
struct TAttempt {
    TMatrix3 matrix;
    unsigned tool = kToolMatrix; // one TChallengeTool
    std::vector<TStep> steps;    // with kToolSteps
};

// The attempt of a scene: its steps where it was built from steps, else its typed matrix.
TAttempt AttemptOfScene(const TScene& scene);

// The image's corners against the target, corner by corner: exactly where every number is
// exact (a whole number, or a fraction over a power of two up to 4096, below 8192 in size), else
// within the tolerance. offsets[i] is the image's corner less the target's.
struct TCornerCheck {
    bool exact = false;
    double tolerance = 0; // 0 where exact
    std::array<bool, 3> onTarget{};
    std::array<TVector3, 3> image{};
    std::array<TVector3, 3> offsets{};
    bool Met() const { return onTarget[0] && onTarget[1] && onTarget[2]; }
};
TCornerCheck CheckCorners(const TChallenge& challenge, const TMatrix3& M);

// Whether the image of the challenge's triangle under M meets the target.
bool ChallengeMet(const TChallenge& challenge, const TMatrix3& M);

// How many steps the challenge's solution has; 0 where it has none.
std::size_t FewestSteps(const TChallenge& challenge);
