#include "app/scene/Steps.h"

#include "app/scene/DoubleText.h"
#include "app/scene/NumberText.h"
#include "app/scene/QuotedText.h"
#include "i18n/Filled.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"
#include "numeric/BigFloat.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

struct TStepForm {
    const char* name;
    TStep::Kind kind;
};
const TStepForm kForms[] = {{"translate", TStep::Kind::Translate}, {"rotate", TStep::Kind::Rotate},
                            {"scale", TStep::Kind::Scale},         {"shear", TStep::Kind::Shear},
                            {"reflect", TStep::Kind::Reflect},     {"matrix", TStep::Kind::Matrix}};

const char* NameOf(TStep::Kind kind) {
    for (const TStepForm& f : kForms)
        if (f.kind == kind) return f.name;
    return "";
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The step's words after its name, read. Returns why not, or "".
std::string ReadStep(const std::vector<std::string>& w, TStep& step) {
    std::size_t at = 1;
    const auto number = [&w, &at, &step]() -> std::string {
        if (at >= w.size()) return _("a number is missing");
        double v = 0;
        if (TRefusal refused = ReadSceneNumber(w[at], v)) return refused.Why();
        step.numbers.push_back(v);
        // Kept only where typed otherwise than its shortest text, so that plain steps compare as
        // they always have.
        if (TTypedNumber typed = TypedNumber(v, w[at]); !typed.text.empty()) {
            step.typed.resize(step.numbers.size());
            step.typed.back() = typed;
        }
        ++at;
        return {};
    };
    const auto numbers = [&number](int count) -> std::string {
        for (int i = 0; i < count; ++i)
            if (std::string why = number(); !why.empty()) return why;
        return {};
    };
    const auto about = [&]() -> std::string {
        if (at >= w.size()) return {};
        if (w[at] != "about") return {};
        ++at;
        step.about = true;
        return numbers(2);
    };
    std::string why;
    switch (step.kind) {
    case TStep::Kind::Translate:
        why = numbers(2);
        break;
    case TStep::Kind::Rotate:
        why = numbers(1);
        if (why.empty()) why = about();
        break;
    case TStep::Kind::Scale:
        why = numbers(1);
        if (why.empty() && at < w.size() && w[at] != "about") why = number();
        if (why.empty()) why = about();
        break;
    case TStep::Kind::Shear:
        if (at >= w.size() || (w[at] != "x" && w[at] != "y"))
            return _("say x or y, then the factor");
        step.axis = w[at++][0];
        why = numbers(1);
        break;
    case TStep::Kind::Reflect:
        if (at < w.size() && (w[at] == "x" || w[at] == "y"))
            step.axis = w[at++][0];
        else
            why = number();
        break;
    case TStep::Kind::Matrix:
        why = numbers(4);
        break;
    }
    if (!why.empty()) return why;
    if (at < w.size()) {
        return Filled(_("%s is one word too many"), {QuotedText(w[at])});
    }
    return {};
}

TMatrix3 Linear(double a, double b, double c, double d) {
    return {{{a, b, 0}, {c, d, 0}, {0, 0, 1}}};
}
TMatrix3 Translation(double x, double y) {
    return {{{1, 0, 0}, {0, 1, 0}, {x, y, 1}}};
}

// The elementary matrices of a step, in order: a step about a point moves that point to the
// origin, does its work there, and moves it back.
std::vector<TMatrix3> Elementary(const TStep& s) {
    const std::vector<double>& n = s.numbers;
    TMatrix3 work;
    switch (s.kind) {
    case TStep::Kind::Translate:
        return {Translation(n[0], n[1])};
    case TStep::Kind::Rotate: {
        const double c = big::CosDegrees(n[0]), sn = big::SinDegrees(n[0]);
        work = Linear(c, sn, -sn, c);
        break;
    }
    case TStep::Kind::Scale: {
        const bool two = n.size() == (s.about ? 4u : 2u);
        work = Linear(n[0], 0, 0, two ? n[1] : n[0]);
        break;
    }
    case TStep::Kind::Shear:
        return {s.axis == 'x' ? Linear(1, 0, n[0], 1) : Linear(1, n[0], 0, 1)};
    case TStep::Kind::Reflect:
        if (s.axis == 'x') return {Linear(1, 0, 0, -1)};
        if (s.axis == 'y') return {Linear(-1, 0, 0, 1)};
        {
            // In the line at phi: the turn by 2 phi with the y axis flipped. 2 phi is exact.
            const double twice = 2 * n[0];
            const double c = big::CosDegrees(twice), sn = big::SinDegrees(twice);
            return {Linear(c, sn, sn, -c)};
        }
    case TStep::Kind::Matrix:
        return {Linear(n[0], n[1], n[2], n[3])};
    }
    if (!s.about) return {work};
    const double x = n[n.size() - 2], y = n[n.size() - 1];
    return {Translation(-x, -y), work, Translation(x, y)};
}

std::string Number(double v) {
    return ShortestText(v);
}

} // namespace

TRefusal ReadSteps(const std::string& text, std::vector<TStep>& out) {
    std::vector<TStep> steps;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(";\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(start, end - start);
        start = end + 1;
        const std::vector<std::string> w = Words(part);
        if (w.empty()) continue;
        const std::string where =
            Filled(_("step %s, %s"), {std::to_string(steps.size() + 1),
                                      QuotedText(part.substr(part.find_first_not_of(" \t\r")))});
        if (steps.size() == kMaxSteps)
            return Filled(TranslatePlural("more than %s step", "more than %s steps", kMaxSteps),
                          {std::to_string(kMaxSteps)});
        TStep step{};
        bool known = false;
        for (const TStepForm& f : kForms)
            if (w[0] == f.name) {
                step.kind = f.kind;
                known = true;
            }
        if (!known)
            return Filled(
                _("%s: unknown step (translate, rotate, scale, shear, reflect or matrix)"),
                {where});
        if (std::string why = ReadStep(w, step); !why.empty())
            // TRANSLATORS: where in the text, then what is wrong there.
            return Filled(_("%s: %s"), {where, why});
        steps.push_back(step);
    }
    if (steps.empty()) return _("no step given");
    out = steps;
    return {};
}

std::string StepsText(const std::vector<TStep>& steps) {
    std::string text;
    for (const TStep& s : steps) {
        if (!text.empty()) text += "; ";
        text += NameOf(s.kind);
        if (s.axis) {
            text += ' ';
            text += s.axis;
        }
        for (std::size_t i = 0; i < s.numbers.size(); ++i) {
            if (s.about && i == s.numbers.size() - 2) text += " about";
            text += ' ';
            text += i < s.typed.size() ? NumberAsTypedWord(s.typed[i], s.numbers[i])
                                       : Number(s.numbers[i]);
        }
    }
    return text;
}

std::string StepKindWord(const TStep& step, bool withAxis) {
    // TRANSLATORS: the kinds of steps, as the learner reads them beside the picture and the
    // slider: a noun in the language (a translation, a rotation, ...), not the English command.
    switch (step.kind) {
    case TStep::Kind::Translate:
        return _("translate");
    case TStep::Kind::Rotate:
        return _("rotate");
    case TStep::Kind::Scale:
        return _("scale");
    case TStep::Kind::Shear:
        if (!withAxis) return _("shear");
        return step.axis == 'x' ? _("shear x") : _("shear y");
    case TStep::Kind::Reflect:
        return _("reflect");
    case TStep::Kind::Matrix:
        return _("matrix");
    }
    return {};
}

TMatrix3 StepMatrix(const TStep& step) {
    return ExactProduct(Elementary(step));
}

namespace {

// The product of the factors, exactly: nine entries, row by row.
std::vector<BigFloat> ExactEntries(const std::vector<TMatrix3>& factors) {
    std::vector<BigFloat> P;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            P.emplace_back(i == j ? 1.0 : 0.0, 53);
    for (const TMatrix3& F : factors) {
        std::vector<BigFloat> R;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Each sum made whole, not assigned: a BigFloat assigned to keeps its own
                // precision, and would round the sum to it.
                const auto term = [&](int k) {
                    return F[k][i] != 0
                               ? big::ExactMul(P[std::size_t(j * 3 + k)], BigFloat(F[k][i], 53))
                               : BigFloat(53);
                };
                R.push_back(big::ExactAdd(big::ExactAdd(term(0), term(1)), term(2)));
            }
        P = std::move(R);
    }
    return P;
}

// Turns in a row about one point are one turn by the sum of their angles, where that sum is
// exact: the cosine is taken once, of the whole angle, so that turns that add up to a quarter turn
// or none make it exactly.
std::vector<TStep> TurnsJoined(const std::vector<TStep>& steps) {
    std::vector<TStep> joined;
    for (const TStep& s : steps) {
        if (!joined.empty() && s.kind == TStep::Kind::Rotate &&
            joined.back().kind == TStep::Kind::Rotate && s.about == joined.back().about &&
            std::equal(s.numbers.begin() + 1, s.numbers.end(), joined.back().numbers.begin() + 1,
                       joined.back().numbers.end())) {
            const double a = joined.back().numbers[0], b = s.numbers[0], sum = a + b;
            // Exact where the rounding error of the sum is 0 (Knuth's two-sum).
            const double bb = sum - a, error = (a - (sum - bb)) + (b - bb);
            if (std::isfinite(sum) && error == 0) {
                joined.back().numbers[0] = sum;
                continue;
            }
        }
        joined.push_back(s);
    }
    return joined;
}

std::vector<TMatrix3> Factors(const std::vector<TStep>& steps) {
    std::vector<TMatrix3> factors;
    for (const TStep& s : TurnsJoined(steps))
        for (const TMatrix3& F : Elementary(s))
            factors.push_back(F);
    return factors;
}

} // namespace

TMatrix3 ExactProduct(const std::vector<TMatrix3>& factors) {
    const std::vector<BigFloat> P = ExactEntries(factors);
    TMatrix3 M;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const double v = P[std::size_t(j * 3 + i)].ToDouble();
            M[j][i] = v == 0 ? 0.0 : v;
        }
    return M;
}

std::string DescribeSteps(const std::vector<TStep>& steps) {
    // In words: the language's decimal mark and its way of writing a point.
    const auto number = [](double v) { return InWords(ReadableText(v)); };
    const auto point = [&number](double x, double y) {
        return Filled(_("(%s, %s)"), {number(x), number(y)});
    };
    std::string text;
    for (const TStep& s : steps) {
        const std::vector<double>& n = s.numbers;
        const std::string centre =
            s.about ? Filled(_("about %s"), {point(n[n.size() - 2], n[n.size() - 1])})
                    : std::string(_("about the origin"));
        std::string step;
        switch (s.kind) {
        case TStep::Kind::Translate:
            step = Filled(_("translate by %s"), {point(n[0], n[1])});
            break;
        case TStep::Kind::Rotate:
            step = Filled(_("rotate by %s\u00b0 anticlockwise %s"), {number(n[0]), centre});
            break;
        case TStep::Kind::Scale:
            step = n.size() == (s.about ? 4u : 2u)
                       ? Filled(_("scale by %s along x and %s along y %s"),
                                {number(n[0]), number(n[1]), centre})
                       : Filled(_("scale by %s %s"), {number(n[0]), centre});
            break;
        case TStep::Kind::Shear:
            step = Filled(s.axis == 'x' ? _("shear: x moves by %s y") : _("shear: y moves by %s x"),
                          {number(n[0])});
            break;
        case TStep::Kind::Reflect:
            step = s.axis == 'x'   ? std::string(_("reflect in the x axis"))
                   : s.axis == 'y' ? std::string(_("reflect in the y axis"))
                                   : Filled(_("reflect in the line through the origin at %s\u00b0"),
                                            {number(n[0])});
            break;
        case TStep::Kind::Matrix:
            step = Filled(_("apply the matrix with rows %s and %s"),
                          {point(n[0], n[1]), point(n[2], n[3])});
            break;
        }
        // TRANSLATORS: the steps so far, then the next one.
        text = text.empty() ? step : Filled(_("%s, then %s"), {text, step});
    }
    return text;
}

TMatrix3 StepsMatrix(const std::vector<TStep>& steps) {
    return ExactProduct(Factors(steps));
}

std::optional<std::vector<TStep>> StepsOfMatrix(const TMatrix3& M) {
    if (!(M[0][2] == 0 && M[1][2] == 0 && M[2][2] == 1)) return std::nullopt;
    std::vector<TStep> steps;
    if (!(M[0][0] == 1 && M[0][1] == 0 && M[1][0] == 0 && M[1][1] == 1))
        steps.push_back({TStep::Kind::Matrix, {M[0][0], M[0][1], M[1][0], M[1][1]}});
    if (!(M[2][0] == 0 && M[2][1] == 0))
        steps.push_back({TStep::Kind::Translate, {M[2][0], M[2][1]}});
    return steps;
}

std::optional<std::vector<TStep>> StepsToMatrix(const std::vector<TStep>& steps,
                                                const TMatrix3& target) {
    if (!(target[0][2] == 0 && target[1][2] == 0 && target[2][2] == 1)) return std::nullopt;
    // The steps' product P exactly, its linear part (a b; c d) and translation (e f).
    const std::vector<BigFloat> P = ExactEntries(Factors(steps));
    const BigFloat det = big::ExactAdd(big::ExactMul(P[0], P[4]), -big::ExactMul(P[1], P[3]));
    if (det.IsZero()) return std::nullopt;
    // Points are rows: p P X = p target, so X's linear part is P's inverted times the target's,
    // and its translation the target's less P's carried through X's linear part.
    constexpr mpfr_prec_t kPrecision = 256;
    const BigFloat inverse[4] = {
        big::WithPrecision(P[4], kPrecision) / det, -big::WithPrecision(P[1], kPrecision) / det,
        -big::WithPrecision(P[3], kPrecision) / det, big::WithPrecision(P[0], kPrecision) / det};
    TMatrix3 X{{{0, 0, 0}, {0, 0, 0}, {0, 0, 1}}};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            X[j][i] = Tidy(
                (inverse[j * 2] * target[0][i] + inverse[j * 2 + 1] * target[1][i]).ToDouble());
    for (int i = 0; i < 2; ++i) {
        const BigFloat carried = big::ExactAdd(big::ExactMul(P[6], BigFloat(X[0][i], 53)),
                                               big::ExactMul(P[7], BigFloat(X[1][i], 53)));
        X[2][i] = Tidy(big::ExactAdd(BigFloat(target[2][i], 53), -carried).ToDouble());
    }
    for (const auto& row : X.M)
        for (const double entry : row)
            if (!std::isfinite(entry)) return std::nullopt;
    return StepsOfMatrix(X);
}
