/*
 * Translates between a challenge and its text of named, quoted parts. Reading takes two passes:
 * ReadParts settles the syntax and fills a map from name to raw value, then Interpret gives the
 * values their meaning and checks them against each other. Both work on locals of
 * ReadChallengeText, and their helpers return "" for success or the reason for a refusal, which
 * gains its prefix on the way up. Writing goes back through Quoted, CornersText and Names. The
 * tables kTools and kKinds serve reading, writing and display, so a name changed there changes the
 * format too.
 */
#include "app/scene/ChallengeText.h"

#include "app/scene/DoubleText.h"
#include "app/scene/NumberText.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <charconv>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

// The name belongs to the text format and is compared as it stands, so it must not be translated;
// only words goes through the catalogues.
struct TName {
    const char* name; // as the text writes it
    unsigned bit;
    const char* words; // as the learner reads it, marked for the catalogues
};
// TRANSLATORS: a challenge's tools, as its window lists what it allows: typing M, building M
// from steps, dragging the basis arrows, dragging the image's corners.
const TName kTools[] = {{"matrix", kToolMatrix, N_("matrix")},
                        {"steps", kToolSteps, N_("steps")},
                        {"basis", kToolBasis, N_("basis")},
                        {"corners", kToolCorners, N_("corners")}};
// TRANSLATORS: the kinds of steps a challenge allows, as nouns in the language: a translation, a
// rotation about the origin, one about a point, a scaling, one about a point, a shear, a
// reflection in an axis, one in another line, a matrix step.
const TName kKinds[] = {{"translate", kKindTranslate, N_("translate")},
                        {"rotate", kKindRotate, N_("rotate")},
                        {"rotate-about", kKindRotateAbout, N_("rotate-about")},
                        {"scale", kKindScale, N_("scale")},
                        {"scale-about", kKindScaleAbout, N_("scale-about")},
                        {"shear", kKindShear, N_("shear")},
                        {"reflect-axes", kKindReflectAxes, N_("reflect-axes")},
                        {"reflect-lines", kKindReflectLine, N_("reflect-lines")},
                        {"matrix", kKindMatrix, N_("matrix")}};
// ReadParts refuses a name that is not listed here, so a part that Interpret is to look up has to
// be added in both places.
const char* const kParts[] = {"title", "task",  "hint", "triangle", "target",
                              "tools", "steps", "most", "solution"};

// The names come out in the table's order, whatever order they were read in: "corners, matrix" is
// written back as "matrix, corners".
template <std::size_t N> std::string Names(unsigned bits, const TName (&names)[N]) {
    std::string text;
    for (const TName& n : names)
        if (bits & n.bit) text += (text.empty() ? "" : ", ") + std::string(n.name);
    return text;
}

// The last word in the list is the one being filled. A separator opens a new one only if that word
// has letters, so in "matrix, steps" the comma ends "matrix" and the blank after it does nothing.
// Text with separators alone gives an empty list.
std::vector<std::string> ListWords(const std::string& text) {
    std::vector<std::string> words(1);
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\t') {
            if (!words.back().empty()) words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// Returns "" or the reason for refusal. isNo and namesNo come marked but untranslated and are
// looked up here. A name given twice sets the same bit again and does no harm.
template <std::size_t N>
std::string ReadNames(const std::string& text, const TName (&names)[N], const char* isNo,
                      const char* namesNo, unsigned& out) {
    // Starts from nothing, since out comes in holding the default, and names added to that could
    // not narrow it.
    out = 0;
    for (const std::string& w : ListWords(text)) {
        unsigned bit = 0;
        for (const TName& n : names)
            if (w == n.name) bit = n.bit;
        if (!bit) return Filled(_(isNo), {QuotedText(w)});
        out |= bit;
    }
    if (!out) return _(namesNo);
    return {};
}

// The semicolon counts as one more separator, so "1 1; 3 1; 1 2" and "1 1 3 1 1 2" read the same.
// A blank ends a number, so an expression such as sqrt(3)/2 has to be written without any.
std::string ReadCorners(const std::string& text, std::array<TVector3, 3>& out) {
    std::vector<std::string> words(1);
    for (char c : text) {
        if (c == ' ' || c == ',' || c == ';' || c == '\t') {
            if (!words.back().empty()) words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    if (words.back().empty()) words.pop_back();
    std::vector<double> v;
    for (const std::string& w : words) {
        double x = 0;
        if (TRefusal refused = ReadSceneNumber(w, x)) return refused.Why();
        v.push_back(x);
    }
    if (v.size() != 6) return Filled(_("needs 6 numbers, got %s"), {std::to_string(v.size())});
    // Numbers pair up as x and y: from "1 1; 3 1; 1 2" the second corner takes v[2] and v[3],
    // which is (3, 1). The third coordinate is 1 because points are rows (x y 1), and a
    // translation acts through it.
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = {v[2 * i], v[2 * i + 1], 1};
    return {};
}

std::string CornersText(const TVector3& a, const TVector3& b, const TVector3& c) {
    std::string text;
    for (const TVector3* p : {&a, &b, &c})
        text += (text.empty() ? "" : "; ") + ShortestText(p->x) + " " + ShortestText(p->y);
    return text;
}

// The counterpart of the value loop in ReadParts: the two characters escaped here are the two it
// accepts after a backslash.
std::string Quoted(const std::string& value) {
    std::string text = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    return text + "\"";
}

// The parts as written: name to value. Returns why they do not read, or "".
std::string ReadParts(const std::string& text, std::map<std::string, std::string>& parts) {
    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
            ++at;
    };
    // Blanks are skipped before each test of the end, so white space after the last part ends the
    // loop and is not taken for a part without a name.
    for (skipSpaces(); at < text.size(); skipSpaces()) {
        std::string name;
        while (at < text.size() && ((text[at] >= 'a' && text[at] <= 'z') || text[at] == '-'))
            name += text[at++];
        if (name.empty())
            return Filled(_("a part's name is missing at %s"), {QuotedText(text.substr(at, 20))});
        bool known = false;
        for (const char* p : kParts)
            known = known || name == p;
        if (!known) return Filled(_("there is no part %s"), {QuotedText(name)});
        if (parts.count(name)) return Filled(_("part %s is given twice"), {QuotedText(name)});
        skipSpaces();
        if (at >= text.size() || text[at] != '"')
            return Filled(_("part %s needs a value in double quotes"), {QuotedText(name)});
        ++at;
        std::string value;
        bool closed = false;
        // The loop ends at a closing quote or at the end of the text; closed tells the two apart.
        while (at < text.size()) {
            const char c = text[at++];
            if (c == '"') {
                closed = true;
                break;
            }
            // Without the cast, the bytes of a UTF-8 letter are negative where char is signed, and
            // would pass for control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return Filled(_("part %s holds a control character"), {QuotedText(name)});
            if (c == '\\') {
                if (at >= text.size() || (text[at] != '"' && text[at] != '\\'))
                    return Filled(_("part %s: a \\ stands only before \" or \\"),
                                  {QuotedText(name)});
                value += text[at++];
            } else {
                value += c;
            }
        }
        if (!closed) return Filled(_("part %s has no closing double quote"), {QuotedText(name)});
        parts[name] = std::move(value);
    }
    return {};
}

// The order of the checks matters: the triangle, the kinds and the most steps must be settled
// before the solution is judged by them, and the solution before the target, which is either
// compared with it or made from it. On a refusal c is left half filled, so the caller passes a
// scratch challenge.
std::string Interpret(const std::map<std::string, std::string>& parts, TChallenge& c) {
    // A null pointer means the part was not given and the default stays. A part given as "" is not
    // the same: empty tools are refused.
    const auto part = [&parts](const char* name) -> const std::string* {
        const auto found = parts.find(name);
        return found == parts.end() ? nullptr : &found->second;
    };
    const auto in = [](const char* name, const std::string& why) {
        return Filled(_("part %s: %s"), {QuotedText(name), why});
    };
    if (const std::string* v = part("title")) c.title = *v;
    if (const std::string* v = part("task")) c.task = *v;
    if (const std::string* v = part("hint")) c.hint = *v;
    if (const std::string* v = part("triangle")) {
        std::array<TVector3, 3> corners;
        if (std::string why = ReadCorners(*v, corners); !why.empty()) return in("triangle", why);
        c.A = corners[0];
        c.B = corners[1];
        c.C = corners[2];
    }
    // Twice the triangle's signed area, 0 when the corners are in line. For (1, 1), (3, 1), (1, 2)
    // it is 2 * 1 - 0 * 0 = 2.
    const double cross = (c.B.x - c.A.x) * (c.C.y - c.A.y) - (c.B.y - c.A.y) * (c.C.x - c.A.x);
    if (!(cross != 0)) return in("triangle", _("its corners lie on one line"));
    if (const std::string* v = part("tools"))
        if (std::string why =
                ReadNames(*v, kTools, N_("%s is no tool"), N_("names no tool"), c.tools);
            !why.empty())
            return in("tools", why);
    if (const std::string* v = part("steps")) {
        if (std::string why = ReadNames(*v, kKinds, N_("%s is no kind of step"),
                                        N_("names no kind of step"), c.kinds);
            !why.empty())
            return in("steps", why);
    }
    if (const std::string* v = part("most")) {
        std::size_t most = 0;
        const char* end = v->data() + v->size();
        const auto [ptr, ec] = std::from_chars(v->data(), end, most);
        // from_chars stops at the first character that is no digit, so ptr must have reached the
        // end, or "3x" would pass as 3. A 0 is refused because mostSteps 0 stands for no limit,
        // which is said by leaving the part out.
        if (ec != std::errc() || ptr != end || most < 1 || most > kMaxSteps)
            return in("most", Filled(_("%s is no count of steps from 1 to %s"),
                                     {QuotedText(*v), std::to_string(kMaxSteps)}));
        c.mostSteps = most;
    }
    std::vector<TStep> solution;
    if (const std::string* v = part("solution")) {
        if (TRefusal refused = ReadSteps(*v, solution)) return in("solution", refused.Why());
        if (solution.empty()) return in("solution", _("it has no step"));
        for (std::size_t i = 0; i < solution.size(); ++i)
            if (!(StepKindBit(solution[i]) & c.kinds))
                return in("solution", Filled(_("step %s is of a kind the challenge does not allow"),
                                             {std::to_string(i + 1)}));
        if (c.mostSteps && solution.size() > c.mostSteps)
            return in("solution", _("it has more steps than the challenge allows"));
        c.solution = StepsText(solution);
    }
    // Written as "not within" so that a NaN, for which each comparison is false, counts as far
    // too.
    const auto far = [](const TVector3& p) {
        return !(std::fabs(p.x) <= 1e300 && std::fabs(p.y) <= 1e300);
    };
    for (const TVector3* p : {&c.A, &c.B, &c.C})
        if (far(*p)) return in("triangle", _("it lies too far out"));
    TMatrix3 M;
    if (!solution.empty()) {
        M = StepsMatrix(solution);
        // Steps with finite numbers can still overflow when multiplied: scaling by 1e200 twice
        // would need 1e400, beyond the largest double of about 1.8e308.
        for (const auto& row : M.M)
            for (double entry : row)
                if (!std::isfinite(entry))
                    return in("solution", _("its product is beyond the doubles"));
    }
    if (const std::string* v = part("target")) {
        if (std::string why = ReadCorners(*v, c.target); !why.empty()) return in("target", why);
        for (const TVector3& t : c.target)
            if (far(t)) return in("target", _("it lies too far out"));
        // Needs c.target, set just above. With both parts given, the solution has to prove itself
        // against the target; a target alone is taken without a solution.
        if (!solution.empty() && !ChallengeMet(c, M))
            return in("solution", _("it does not meet the target"));
    } else if (!solution.empty()) {
        c.target = {TVector3{}, TVector3{}, TVector3{}};
        // With no target given, the triangle's image under the solution becomes the target, as for
        // the built-in levels.
        c.target = CheckCorners(c, M).image;
        for (const TVector3& t : c.target)
            if (far(t)) return in("solution", _("its target lies too far out"));
    } else {
        return _("the target is missing: give part \"target\" or a \"solution\"");
    }
    return {};
}

} // namespace

std::string ToolNames(unsigned tools) {
    return Names(tools, kTools);
}

std::string KindNames(unsigned kinds) {
    return Names(kinds, kKinds);
}

std::string ToolsInWords(unsigned tools) {
    std::string text;
    for (const TName& n : kTools)
        if (tools & n.bit) text += (text.empty() ? "" : ", ") + std::string(_(n.words));
    return text;
}

// Where the translated word equals the name, as in English, it stands alone, so that the list does
// not say the same word twice.
std::string KindsInWords(unsigned kinds) {
    std::string text;
    for (const TName& n : kKinds) {
        if (!(kinds & n.bit)) continue;
        // The word the Steps field takes stays beside the language's own, to be typed.
        const std::string words = _(n.words);
        if (!text.empty()) text += ", ";
        // TRANSLATORS: a kind of step in the language's words, then, quoted, the word the Steps
        // field takes for it: Verschiebung „translate“.
        text += words == n.name ? words : Filled(_("%s \u201c%s\u201d"), {words, n.name});
    }
    return text;
}

TRefusal ReadChallengeText(const std::string& text, TChallenge& out) {
    if (text.size() > kChallengeTextMaxLength)
        return Filled(_("challenge: longer than %s characters"),
                      {std::to_string(kChallengeTextMaxLength)});
    std::map<std::string, std::string> parts;
    if (std::string why = ReadParts(text, parts); !why.empty())
        return Filled(_("challenge: %s"), {why});
    // A fresh challenge, so that parts left out take their defaults and not what out held before.
    // out is assigned only after both passes succeed.
    TChallenge c;
    if (std::string why = Interpret(parts, c); !why.empty())
        return Filled(_("challenge: %s"), {why});
    out = std::move(c);
    return {};
}

std::string ChallengeText(const TChallenge& c) {
    std::string text;
    const auto add = [&text](const char* name, const std::string& value) {
        if (!text.empty()) text += ' ';
        text += name;
        text += ' ';
        text += Quoted(value);
    };
    if (!c.title.empty()) add("title", c.title);
    if (!c.task.empty()) add("task", c.task);
    if (!c.hint.empty()) add("hint", c.hint);
    const TChallenge defaults;
    if (!(c.A == defaults.A && c.B == defaults.B && c.C == defaults.C))
        add("triangle", CornersText(c.A, c.B, c.C));
    // Written even when a solution could make it, so reading the text back checks the one against
    // the other.
    add("target", CornersText(c.target[0], c.target[1], c.target[2]));
    if (c.tools != kAllTools) add("tools", ToolNames(c.tools));
    if (c.kinds != kAllKinds) add("steps", KindNames(c.kinds));
    if (c.mostSteps) add("most", std::to_string(c.mostSteps));
    if (!c.solution.empty()) add("solution", c.solution);
    return text;
}
