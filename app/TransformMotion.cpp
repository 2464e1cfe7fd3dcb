/*
 * Works out what a moving picture draws at a given time, and reads such a time from text. A frame
 * is an ordinary scene whose matrix comes from the motion path and whose window is shared by the
 * whole motion. A caller drawing many frames can work out the path and window once and pass them
 * in.
 */
#include "TransformMotion.h"

#include "SceneOptions.h"

#include <vector>

TMatrix3 MatrixAtTime(const TMatrix3& M, TMotionTime t) {
    return TMotionPath(M).At(t);
}

TWorldWindow MotionWindow(const TScene& scene, const TMotionPath& path) {
    if (!scene.fit || !path.Turns()) return SceneWindow(scene);
    // Frames close enough that the arc between two of them stays inside the fit's margin.
    constexpr int kSamples = 64;
    std::vector<TVector3> corners;
    // Both ends count, so there are 65 samples, from t = 0/64 to 64/64, and 195 corners to fit.
    for (int k = 0; k <= kSamples; ++k) {
        const TMatrix3 Mt = path.At({double(k), double(kSamples)});
        for (const TVector3& p : {scene.A, scene.B, scene.C}) {
            TVector3 q;
            TDraw2D::PointTimesMatrix(p, Mt, q);
            corners.push_back(q);
        }
    }
    return FitWindow(corners);
}

TScene SceneAtTime(const TScene& scene, const TMotionPath& path, TWorldWindow window,
                   TMotionTime t) {
    TScene frame = scene;
    frame.window = window;
    // With fit left on, the window would be worked out anew from each frame's own triangles, and
    // the view would shift during the motion.
    frame.fit = false;
    frame.matrix = path.At(t);
    return frame;
}

TScene SceneAtTime(const TScene& scene, TMotionTime t) {
    const TMotionPath path(scene.matrix);
    return SceneAtTime(scene, path, MotionWindow(scene, path), t);
}

std::string StraightMotionSentence(const std::string& whyStraight) {
    if (whyStraight.empty()) return {};
    return "each point moves straight to its image, as " + whyStraight;
}

std::string ReadMotionTime(const std::string& text, TMotionTime& out) {
    // "12/45" splits into 12 and 45 and is accepted; "46/45" is refused, being past the end.
    // Without a slash the denominator keeps its default.
    const std::size_t slash = text.find('/');
    TMotionTime t;
    if (slash == std::string::npos) {
        if (std::string why = ReadSceneNumber(text, t.numerator); !why.empty()) return why;
    } else {
        if (std::string why = ReadSceneNumber(text.substr(0, slash), t.numerator); !why.empty())
            return why;
        if (std::string why = ReadSceneNumber(text.substr(slash + 1), t.denominator); !why.empty())
            return why;
        if (t.denominator <= 0) return "the time's denominator must be above 0";
    }
    // 0 <= n / d <= 1 with d > 0; -0 reads as 0.
    if (!(t.numerator >= 0 && t.numerator <= t.denominator))
        return ShownText(text) + " is not a time from 0 to 1";
    // Minus zero compares equal to zero, so this assignment replaces it with plain zero.
    if (t.numerator == 0) t.numerator = 0;
    // Set only after every check has passed: a refused text leaves the caller's time as it was.
    out = t;
    return {};
}
