/*
 * Puts into words how a learner's attempt meets or misses a challenge's target triangle.
 * ChallengeFeedback takes the verdict from CheckCorners, then describes a miss by the corners
 * already on target, by a shift common to all three, or else by shape. For the shape, ShapeOff
 * finds the 2x2 matrix E that takes the target's edges to the image's and reads mirroring, size,
 * turn, shear or stretch off it. RulesBroken judges the tool and the steps apart from the
 * geometry, so an attempt can meet the target and still break the rules.
 */
#include "app/scene/ChallengeFeedback.h"

#include "app/scene/ChallengeText.h"
#include "app/scene/DoubleText.h"
#include "i18n/Filled.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"

#include <algorithm>

#include <cmath>
#include <vector>

namespace {

constexpr const char* kPrime = "\xE2\x80\xB2"; // U+2032, the target's corners' mark
const char* const kCorner[3] = {"A", "B", "C"};

std::string ImageName(std::size_t i) {
    return std::string(kCorner[i]) + "1";
}
std::string TargetName(std::size_t i) {
    return std::string(kCorner[i]) + kPrime;
}

std::string Number(double v) {
    return InWords(ReadableText(v));
}

std::string PointText(const TVector3& p) {
    return Filled(_("(%s, %s)"), {Number(p.x), Number(p.y)});
}

// Builds the list from the left, with "and" before the last name only: A1, then "A1, B1", then
// "A1, B1 and C1". One name stands alone, and an empty list gives "".
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text = i == 0                  ? names[i]
               : i + 1 == names.size() ? Filled(_("%s and %s"), {text, names[i]})
                                       : text + ", " + names[i];
    return text;
}

std::string StepCount(std::size_t n) {
    return Filled(TranslatePlural("%s step", "%s steps", static_cast<unsigned long>(n)),
                  {std::to_string(n)});
}

// "A1 and B1 are on target; C1 is at (2, 1), C' at (1, 2)".
std::string CornerByCorner(const TChallenge& c, const TCornerCheck& check) {
    std::vector<std::string> on;
    for (std::size_t i = 0; i < 3; ++i)
        if (check.onTarget[i]) on.push_back(ImageName(i));
    std::string text;
    if (!on.empty())
        text = Filled(TranslatePlural("%s is on target", "%s are on target",
                                      static_cast<unsigned long>(on.size())),
                      {Joined(on)});
    for (std::size_t i = 0; i < 3; ++i)
        if (!check.onTarget[i]) {
            const std::string off =
                Filled(_("%s is at %s, %s at %s"), {ImageName(i), PointText(check.image[i]),
                                                    TargetName(i), PointText(c.target[i])});
            text = text.empty() ? off : Filled(_("%s; %s"), {text, off});
        }
    return text;
}

// d is the image less the target, so a positive x lies to the right and a positive y above. (2,
// -1) reads "2 to the right and 1 down"; a zero coordinate is left out.
std::string Moved(const TVector3& d) {
    std::vector<std::string> parts;
    if (d.x > 0) parts.push_back(Filled(_("%s to the right"), {Number(d.x)}));
    if (d.x < 0) parts.push_back(Filled(_("%s to the left"), {Number(-d.x)}));
    if (d.y > 0) parts.push_back(Filled(_("%s up"), {Number(d.y)}));
    if (d.y < 0) parts.push_back(Filled(_("%s down"), {Number(-d.y)}));
    return Joined(parts);
}

// How many times the target's size, width or height: the words for twice, for half, and for a
// factor f (each language says these three its own way).
struct TTimes {
    const char* twice;
    const char* half;
    const char* times;
};
// N_ only marks these texts for translation; Times looks them up with _ when they are used, in the
// language of that moment.
constexpr TTimes kAsLarge{N_("twice as large as the target"), N_("half as large as the target"),
                          N_("%s times as large as the target")};
constexpr TTimes kAsWide{N_("twice as wide"), N_("half as wide"), N_("%s times as wide")};
constexpr TTimes kAsTall{N_("twice as tall"), N_("half as tall"), N_("%s times as tall")};

// A factor within 1e-9 of 2 or 0.5 gets words of its own; 3 goes into the pattern as "3 times as
// large as the target".
std::string Times(long double factor, const TTimes& words) {
    const double f = double(factor);
    if (std::fabs(f - 2) < 1e-9) return _(words.twice);
    if (std::fabs(f - 0.5) < 1e-9) return _(words.half);
    return Filled(_(words.times), {Number(f)});
}

struct T2 {
    long double a, b, c, d; // rows (a b) and (c d)
};
long double Det(const T2& m) {
    return m.a * m.d - m.b * m.c;
}
// p^-1 q; p's determinant is not 0.
T2 Solve(const T2& p, const T2& q) {
    const long double det = Det(p);
    const T2 inv{p.d / det, -p.b / det, -p.c / det, p.a / det};
    return {inv.a * q.a + inv.b * q.c, inv.a * q.b + inv.b * q.d, inv.c * q.a + inv.d * q.c,
            inv.c * q.b + inv.d * q.d};
}
// The edges from a to b and from a to c, as rows. Subtracting a drops the position, so a triangle
// that is merely moved has the same edges.
T2 Edges(const TVector3& a, const TVector3& b, const TVector3& c) {
    return {(long double)b.x - a.x, (long double)b.y - a.y, (long double)c.x - a.x,
            (long double)c.y - a.y};
}
// Whether two of the shapes' numbers count as the same: within a hair where the numbers are
// exact, else within what the corners' tolerance allows on the target's size.
class TSameness {
public:
    explicit TSameness(long double slack) : slack_(slack) {}
    bool Near(long double x, long double y) const {
        // y is the value expected: the slack is relative to it above 1 in size and absolute below,
        // so that comparing with 0 still leaves some room.
        return std::fabs(x - y) <= slack_ * std::max(1.0L, std::fabs(y));
    }
    bool Identity(const T2& m) const {
        return Near(m.a, 1) && Near(m.b, 0) && Near(m.c, 0) && Near(m.d, 1);
    }
    // Trace 2 with determinant 1 marks a shear along a line of any direction, not just along an
    // axis: (1 1; 0 1) passes, and so does (2 1; -1 0). The identity has the same trace and
    // determinant and is ruled out by itself.
    bool IsShear(const T2& m) const {
        return Near(m.a + m.d, 2) && Near(Det(m), 1) && !Identity(m);
    }

private:
    long double slack_;
};
long double Size(const T2& m) {
    return std::max({std::fabs(m.a), std::fabs(m.b), std::fabs(m.c), std::fabs(m.d)});
}

// The image's shape against the target's, where the image is not merely moved.
std::string ShapeOff(const TChallenge& c, const TCornerCheck& check) {
    const T2 target = Edges(c.target[0], c.target[1], c.target[2]);
    const T2 image = Edges(check.image[0], check.image[1], check.image[2]);
    // A flat target has no inverse, so Solve cannot be used and only the corners can be told.
    if (std::fabs(double(Det(target))) <= 1e-300)
        return Filled(_("the wrong shape: %s"), {CornerByCorner(c, check)});
    // The image's shape is the target's under E.
    const T2 E = Solve(target, image);
    // The tolerance is a length but E's entries are ratios, hence the division by the target's
    // largest edge coordinate: 0.05 on a target of size 2 gives a slack of 0.1. The flat target
    // has returned already, so that size is not 0.
    const TSameness same(
        check.exact ? 1e-9L : std::max(1e-9L, 4 * (long double)check.tolerance / Size(target)));
    const auto Near = [&same](long double x, long double y) { return same.Near(x, y); };
    const auto Identity = [&same](const T2& m) { return same.Identity(m); };
    const auto IsShear = [&same](const T2& m) { return same.IsShear(m); };
    const long double det = Det(E);
    // Tested before the sign, which for a determinant this close to 0 could come from rounding
    // alone.
    if (Near(det, 0)) {
        const bool point =
            Near(image.a, 0) && Near(image.b, 0) && Near(image.c, 0) && Near(image.d, 0);
        return point ? _("the image is a single point: M squashes the triangle to a point")
                     : _("the image is flat: M squashes the triangle onto a line");
    }
    if (det < 0) return _("a mirror image of the target: one reflection too many or too few");
    // A turn with an even scaling has the form (a b; -b a), whose determinant is the scale
    // squared, and det is no longer negative here. E = (0 2; -2 0) gives size 2 and turn 90: twice
    // as large and turned 90 degrees anticlockwise.
    if (Near(E.a, E.d) && Near(E.b, -E.c)) {
        const long double size = std::sqrt(det);
        const double turn = double(std::atan2(E.b, E.a) * 180 / 3.14159265358979323846L);
        std::vector<std::string> parts;
        if (!Near(size, 1)) parts.push_back(Times(size, kAsLarge));
        // A half turn has no direction, and atan2 may give it either sign.
        if (std::fabs(std::fabs(turn) - 180) < 1e-7)
            parts.push_back(_("turned 180\u00B0 too far"));
        else if (std::fabs(turn) > 1e-7)
            parts.push_back(Filled(turn > 0 ? _("turned %s\u00B0 too far anticlockwise")
                                            : _("turned %s\u00B0 too far clockwise"),
                                   {Number(std::fabs(turn))}));
        if (!parts.empty()) return Joined(parts);
    }
    // Both shapes are now measured from the starting triangle, to tell the shear wanted from the
    // one made. That triangle is not flat here, since its image would be flat too and has returned
    // above.
    if (IsShear(E)) {
        const T2 triangle = Edges(c.A, c.B, c.C);
        const T2 wanted = Solve(triangle, target), made = Solve(triangle, image);
        // With determinant 1, swapping a and d and negating b and c inverts made, so this asks
        // whether made undoes wanted. Wanted (1 1; 0 1) against made (1 -1; 0 1) is such a pair.
        if (IsShear(wanted) && Identity(Solve(wanted, {made.d, -made.b, -made.c, made.a})))
            return _("sheared the wrong way");
        if (Identity(made)) return _("not sheared, where the target is");
        if (IsShear(wanted) && IsShear(made)) return _("sheared by the wrong amount");
        return _("off by a shear");
    }
    // A diagonal E stretches width and height separately. Two negative factors would also mean a
    // half turn, which these words cannot say, so they fall through to the corners.
    if (Near(E.b, 0) && Near(E.c, 0)) {
        std::vector<std::string> parts;
        if (!Near(E.a, 1)) parts.push_back(Times(E.a, kAsWide));
        if (!Near(E.d, 1)) parts.push_back(Times(E.d, kAsTall));
        if (E.a > 0 && E.d > 0 && !parts.empty())
            return Filled(_("%s as the target"), {Joined(parts)});
    }
    return Filled(_("the wrong shape: %s"), {CornerByCorner(c, check)});
}

const char* ToolWords(unsigned tool) {
    switch (tool) {
    case kToolMatrix:
        return _("typing M");
    case kToolSteps:
        return _("building M from steps");
    case kToolBasis:
        return _("dragging the basis arrows");
    case kToolCorners:
        return _("dragging the image's corners");
    }
    // Reached by a value that is not exactly one tool's bit, such as kAllTools.
    return _("this tool");
}

} // namespace

// Returns the first rule broken, in the order tool, kind of step, number of steps, or "" where
// none is. The last two are asked only of an attempt built from steps.
std::string RulesBroken(const TChallenge& c, const TAttempt& attempt) {
    // The identity a challenge starts from is no typed M yet.
    const TMatrix3 identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    if (attempt.tool == kToolMatrix && attempt.matrix == identity) return {};
    if (!(attempt.tool & c.tools))
        return Filled(_("this challenge does not allow %s"), {ToolWords(attempt.tool)});
    if (attempt.tool != kToolSteps) return {};
    for (std::size_t i = 0; i < attempt.steps.size(); ++i)
        if (!(StepKindBit(attempt.steps[i]) & c.kinds)) {
            const std::string text = StepsText({attempt.steps[i]});
            return Filled(_("step %s, \"%s\", is of a kind this challenge does not allow (it "
                            "allows %s)"),
                          {std::to_string(i + 1), text, KindsInWords(c.kinds)});
        }
    if (c.mostSteps && attempt.steps.size() > c.mostSteps)
        return Filled(_("this challenge allows at most %s, this has %s"),
                      {StepCount(c.mostSteps), std::to_string(attempt.steps.size())});
    return {};
}

TFeedback ChallengeFeedback(const TChallenge& c, const TAttempt& attempt) {
    TFeedback feedback;
    const TCornerCheck check = CheckCorners(c, attempt.matrix);
    feedback.met = check.Met();
    const std::size_t fewest = FewestSteps(c);
    if (feedback.met) {
        if (attempt.tool == kToolSteps) {
            // The count is the sentence's own, so that each language says it in its case.
            const auto made = static_cast<unsigned long>(attempt.steps.size());
            const std::string count = std::to_string(made);
            // fewest is 0 where the challenge has no solution written down, and then no comparison
            // is made. An attempt shorter than that solution counts as the fewest too.
            if (fewest && made <= fewest)
                feedback.words = Filled(TranslatePlural("Met in %s step, the fewest",
                                                        "Met in %s steps, the fewest", made),
                                        {count});
            else if (fewest)
                feedback.words = Filled(TranslatePlural("Met in %s step (the fewest is %s)",
                                                        "Met in %s steps (the fewest is %s)", made),
                                        {count, std::to_string(fewest)});
            else
                feedback.words =
                    Filled(TranslatePlural("Met in %s step", "Met in %s steps", made), {count});
        } else {
            feedback.words = fewest ? Filled(_("Met (the fewest is %s)"), {StepCount(fewest)})
                                    : std::string(_("Met"));
        }
    } else if (check.onTarget[0] || check.onTarget[1] || check.onTarget[2]) {
        feedback.words = CornerByCorner(c, check);
    } else {
        const TVector3& d = check.offsets[0];
        // Compares corner i's offset with the first corner's, exactly or within the tolerance, as
        // CheckCorners judged the corners themselves.
        const auto same = [&check](std::size_t i) {
            const TVector3& a = check.offsets[0];
            const TVector3& b = check.offsets[i];
            return check.exact ? a == b
                               : std::fabs(a.x - b.x) <= check.tolerance &&
                                     std::fabs(a.y - b.y) <= check.tolerance;
        };
        // M's third row is added to every corner alike, so equal offsets leave only that row
        // wrong. Offsets of (2, -1) at all three call for 2 less in M[2][0] and 1 more in M[2][1].
        if (same(1) && same(2))
            feedback.words =
                Filled(_("right shape and orientation, but %s: change the third row"), {Moved(d)});
        else
            feedback.words = ShapeOff(c, check);
    }
    // Added after the geometry's words, whatever they are; met keeps its value, so a caller needs
    // byTheRules as well.
    if (const std::string broken = RulesBroken(c, attempt); !broken.empty()) {
        feedback.byTheRules = false;
        feedback.words = Filled(_("%s. Not by the rules: %s"), {feedback.words, broken});
    }
    return feedback;
}
