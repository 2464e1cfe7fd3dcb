/*
 * Works out the matrices a scene passes through on the way to its own, and the scene to draw at a
 * given time. A TSceneMotion holds one path per step while the steps' text still gives the scene's
 * matrix, or else one path for the whole; At picks the path for a time and applies it after the
 * steps already done. MotionWindow samples that motion to find one window for all frames, and
 * SceneAtTime puts both into a copy of the scene.
 */
#include "app/scene/TransformMotion.h"

#include "app/scene/NumberText.h"
#include "app/scene/Steps.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <algorithm>
#include <cmath>

#include <vector>

TMatrix3 MatrixAtTime(const TMatrix3& M, TMotionTime t) {
    return TMotionPath(M).At(t);
}

// An empty beforeStep_ marks the single path for the whole matrix, and the other methods test for
// that; with steps, beforeStep_[k] belongs to paths_[k].
TSceneMotion::TSceneMotion(const TScene& scene) : M_(scene.matrix) {
    std::vector<TStep> steps;
    if (!scene.steps.empty() && !ReadSteps(scene.steps, steps) &&
        StepsMatrix(steps) == scene.matrix) {
        std::vector<TMatrix3> factors;
        for (const TStep& step : steps) {
            // Taken before this step joins factors, so entry k is the product of the first k steps
            // and entry 0 the identity.
            beforeStep_.push_back(ExactProduct(factors));
            factors.push_back(StepMatrix(step));
            paths_.emplace_back(factors.back());
        }
        return;
    }
    paths_.emplace_back(scene.matrix);
}

TMatrix3 TSceneMotion::At(TMotionTime t) const {
    if (beforeStep_.empty()) return paths_[0].At(t);
    // The end gives the scene's own matrix, since a product of separately rounded step matrices
    // could differ from it in the last bits.
    if (t.numerator >= t.denominator) return M_;
    // t n = k + s, with s = (t n - k) exactly while the numbers are small integers, as frames are.
    const double n = double(paths_.size());
    // With 3 steps at t = 1/2, 1.5 gives k = 1 and s = (3 - 2) / 2, halfway through the second
    // step. The cap at n - 1 keeps the index inside paths_ should the quotient round up to n.
    const double k = std::min(std::floor(t.numerator * n / t.denominator), n - 1);
    const TMotionTime s{t.numerator * n - k * t.denominator, t.denominator};
    const std::size_t step = std::size_t(std::max(k, 0.0));
    if (s.numerator <= 0) return beforeStep_[step];
    return ExactProduct({beforeStep_[step], paths_[step].At(s)});
}

int TSceneMotion::Frames() const {
    return beforeStep_.empty() ? kMotionSteps : kMotionStepsPerStep * int(paths_.size());
}

bool TSceneMotion::LeavesEndsBox() const {
    return !beforeStep_.empty() || paths_[0].Turns();
}

const std::string& TSceneMotion::WhyStraight() const {
    static const std::string none;
    return beforeStep_.empty() ? paths_[0].WhyStraight() : none;
}

std::string SceneMotionSentence(const TScene& scene) {
    std::vector<TStep> steps;
    if (!scene.steps.empty() && !ReadSteps(scene.steps, steps)) return {};
    return StraightMotionSentence(TMotionPath::WhyStraight(scene.matrix));
}

TWorldWindow MotionWindow(const TScene& scene, const TSceneMotion& motion) {
    if (!scene.fit || !motion.LeavesEndsBox()) return SceneWindow(scene);
    // Frames close enough that the arc between two of them stays inside the fit's margin.
    const int samples = std::max(64, 32 * motion.Frames() / kMotionStepsPerStep);
    std::vector<TVector3> corners;
    for (int k = 0; k <= samples; ++k) {
        const TMatrix3 Mt = motion.At({double(k), double(samples)});
        for (const TVector3& p : {scene.A, scene.B, scene.C}) {
            TVector3 q;
            PointTimesMatrix(p, Mt, q);
            corners.push_back(q);
        }
    }
    return FitWindow(corners);
}

TScene SceneAtTime(const TScene& scene, const TSceneMotion& motion, TWorldWindow window,
                   TMotionTime t) {
    TScene frame = scene;
    frame.window = window;
    // With fit left on, SceneWindow would fit each frame afresh and the view would shift during
    // the motion.
    frame.fit = false;
    frame.matrix = motion.At(t);
    return frame;
}

TScene SceneAtTime(const TScene& scene, TMotionTime t) {
    const TSceneMotion motion(scene);
    return SceneAtTime(scene, motion, MotionWindow(scene, motion), t);
}

std::string StraightMotionSentence(const std::string& whyStraight) {
    if (whyStraight.empty()) return {};
    return Filled(_("each point moves straight to its image, as %s"), {whyStraight});
}

// Writes out only on success. 1/3 stays as 1 and 3, so that At works with the fraction and not a
// rounded quotient.
TRefusal ReadMotionTime(const std::string& text, TMotionTime& out) {
    const std::size_t slash = text.find('/');
    TMotionTime t;
    if (slash == std::string::npos) {
        if (TRefusal refused = ReadSceneNumber(text, t.numerator)) return refused;
    } else {
        if (TRefusal refused = ReadSceneNumber(text.substr(0, slash), t.numerator)) return refused;
        if (TRefusal refused = ReadSceneNumber(text.substr(slash + 1), t.denominator))
            return refused;
        if (t.denominator <= 0) return _("the time's denominator must be above 0");
    }
    // 0 <= n / d <= 1 with d > 0; -0 reads as 0.
    if (!(t.numerator >= 0 && t.numerator <= t.denominator))
        return Filled(_("%s is not a time from 0 to 1"), {ShownText(text)});
    if (t.numerator == 0) t.numerator = 0;
    out = t;
    return {};
}
