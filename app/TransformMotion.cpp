#include "TransformMotion.h"

#include "Extended.h"
#include "SceneOptions.h"

TMatrix3 MatrixAtTime(const TMatrix3& M, TMotionTime t) {
    const Extended time = ext::Div(t.numerator, t.denominator);
    const Extended rest = ext::Sub(1.0, time);
    TMatrix3 R;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const double identity = i == j ? 1 : 0;
            R[j][i] = ext::Store(ext::Add(ext::Mul(rest, identity), ext::Mul(time, M[j][i])));
        }
    return R;
}

TScene SceneAtTime(const TScene& scene, TMotionTime t) {
    TScene frame = scene;
    frame.window = SceneWindow(scene);
    frame.fit = false;
    frame.matrix = MatrixAtTime(scene.matrix, t);
    return frame;
}

std::string ReadMotionTime(const std::string& text, TMotionTime& out) {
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
    if (t.numerator == 0) t.numerator = 0;
    out = t;
    return {};
}
