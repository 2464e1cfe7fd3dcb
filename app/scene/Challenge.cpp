#include "app/scene/Challenge.h"

#include "plot/AxisTicks.h"

#include <algorithm>
#include <cmath>

unsigned StepKindBit(const TStep& step) {
    switch (step.kind) {
    case TStep::Kind::Translate:
        return kKindTranslate;
    case TStep::Kind::Rotate:
        return step.about ? kKindRotateAbout : kKindRotate;
    case TStep::Kind::Scale:
        return step.about ? kKindScaleAbout : kKindScale;
    case TStep::Kind::Shear:
        return kKindShear;
    case TStep::Kind::Reflect:
        return step.axis ? kKindReflectAxes : kKindReflectLine;
    case TStep::Kind::Matrix:
        return kKindMatrix;
    }
    return 0;
}

TScene ChallengeScene(const TChallenge& c) {
    TScene scene = DesignScene();
    scene.matrix = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    scene.A = c.A;
    scene.B = c.B;
    scene.C = c.C;
    scene.window = FitWindow({c.A, c.B, c.C, c.target[0], c.target[1], c.target[2]});
    scene.fit = false;
    scene.steps.clear();
    return scene;
}

double ChallengeTolerance(const TChallenge& c) {
    const TWorldWindow w = ChallengeScene(c).window;
    return std::min(SearchDecade(w.xmin, w.xmax).step, SearchDecade(w.ymin, w.ymax).step) / 4;
}

TAttempt AttemptOfScene(const TScene& scene) {
    TAttempt attempt;
    attempt.matrix = scene.matrix;
    // The scene keeps its steps only while they make its matrix: one typed over them clears them.
    std::vector<TStep> steps;
    if (!scene.steps.empty() && !ReadSteps(scene.steps, steps)) {
        attempt.tool = kToolSteps;
        attempt.steps = std::move(steps);
    }
    return attempt;
}

namespace {

// A whole number or a fraction over a power of two up to 4096, below 8192 in size: a number typed
// as an exact value (3, -0.5, 0.125), not one rounded from a longer one (0.1, cos 30). Products of
// two such numbers, and sums of three of those, are whole multiples of 2^-24 below 2^28: exact in
// doubles, so the corners' check of them is exact in plain double arithmetic.
bool Short(double v) {
    if (!(std::fabs(v) < 8192)) return false;
    const double scaled = std::ldexp(v, 12);
    return scaled == std::floor(scaled);
}

// x M[0][k] + y M[1][k] + M[2][k]: exact for short numbers, else within a few units in the last
// place, far inside any tolerance a picture can show.
double ImageCoordinate(const TVector3& p, const TMatrix3& M, int k) {
    return p.x * M[0][k] + p.y * M[1][k] + M[2][k];
}

} // namespace

TCornerCheck CheckCorners(const TChallenge& c, const TMatrix3& M) {
    TCornerCheck check;
    bool exact = true;
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 2; ++k)
            exact = exact && Short(M[j][k]);
    const TVector3* corners[3] = {&c.A, &c.B, &c.C};
    for (int i = 0; i < 3; ++i)
        exact = exact && Short(corners[i]->x) && Short(corners[i]->y) &&
                Short(c.target[std::size_t(i)].x) && Short(c.target[std::size_t(i)].y);
    check.exact = exact;
    const double tolerance = exact ? 0 : ChallengeTolerance(c);
    check.tolerance = tolerance;
    for (std::size_t i = 0; i < 3; ++i) {
        const TVector3& p = *corners[i];
        const TVector3& t = c.target[i];
        TVector3& d = check.offsets[i];
        // + 0 makes a -0 plain 0, which the texts write as 0.
        check.image[i] = {ImageCoordinate(p, M, 0) + 0.0, ImageCoordinate(p, M, 1) + 0.0, 1};
        d = {check.image[i].x - t.x, check.image[i].y - t.y, 0};
        check.onTarget[i] = std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance;
    }
    return check;
}

bool ChallengeMet(const TChallenge& c, const TMatrix3& M) {
    return CheckCorners(c, M).Met();
}

std::size_t FewestSteps(const TChallenge& c) {
    // Written as StepsText writes steps, one ";" between two: counted, not read, as it is asked
    // at every change.
    if (c.solution.empty()) return 0;
    return 1 + std::size_t(std::count(c.solution.begin(), c.solution.end(), ';'));
}
