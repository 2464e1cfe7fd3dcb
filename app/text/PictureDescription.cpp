/*
 * Tells the picture in words from the record of what was drawn. DescribePicture answers at once
 * for a picture not prepared or still blank; otherwise one TNarrator visits the items in the order
 * of the record and gathers their sentences. That order matters: typed entries must come before
 * the matrix they belong to, and a transform changes how later triangles are named. The words
 * written in the picture and the facts of the matrix are held back until Text puts them at the
 * end.
 */
#include "app/text/PictureDescription.h"

#include "app/scene/DoubleText.h"
#include "app/scene/TypedNumber.h"
#include "app/text/MatrixFactsText.h"
#include "i18n/Filled.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"
#include "plot/Overlays.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>

namespace {

// Rounded for reading, with the language's decimal mark; the fields, the command line and the
// address keep the exact values.
std::string Number(double v) {
    // An infinite value has overflowed, so it is told as lying beyond the largest double, about
    // 1.79769e308.
    if (std::isinf(v)) return v > 0 ? _("more than 1.79769e308") : _("less than -1.79769e308");
    if (std::isnan(v)) return _("not a number");
    return InWords(ReadableText(v));
}

std::string Whole(std::int64_t n) {
    return std::to_string(n);
}

std::string ColourName(TRGB c) {
    struct Named {
        TRGB rgb;
        const char* name;
    };
    // The table is made once, so N_ only marks the names for translation and _ looks the name up
    // at each call, in the language then in use.
    static const Named names[] = {{{255, 0, 0}, N_("red")},       {{0, 160, 160}, N_("teal")},
                                  {{160, 0, 160}, N_("purple")},  {{0, 0, 0}, N_("black")},
                                  {{255, 255, 255}, N_("white")}, {{0, 0, 255}, N_("blue")},
                                  {{0, 128, 0}, N_("green")},     {kTargetColour, N_("orange")}};
    for (const Named& n : names)
        if (n.rgb == c) return _(n.name);
    return Filled(_("the colour red %s, green %s, blue %s"),
                  {Whole(c.red), Whole(c.green), Whole(c.blue)});
}

// 10^k written out: 1000, 1, 0.01.
std::string PowerOfTen(std::int32_t k) {
    std::string s = k >= 0 ? "1" : "0.";
    // Below 0 there are -k - 1 zeros between the point and the 1: k = -2 gives "0.", one zero and
    // "1", and k = -1 gives 0.1 with none.
    s.append(std::size_t(k >= 0 ? k : -k - 1), '0');
    if (k < 0) s += '1';
    return InWords(s);
}

// "(0, 0)": a point's or a row's numbers as the language writes them together.
std::string Together(const std::string& a, const std::string& b) {
    return Filled(_("(%s, %s)"), {a, b});
}
std::string Together(const std::string& a, const std::string& b, const std::string& c) {
    return Filled(_("(%s, %s, %s)"), {a, b, c});
}

// Has an operator() for each kind of drawn item, as std::visit needs, and keeps what later items
// must know of earlier ones. It holds the drawing by reference, so the drawing must outlive it.
class TNarrator {
public:
    explicit TNarrator(const TDraw2D& d) : d_(d) {}

    void operator()(const TDrawnWindow& w) {
        Say(Filled(_("World window: x from %s to %s, y from %s to %s, shown on %s by %s pixels, y "
                     "growing upwards."),
                   {Number(w.xmin), Number(w.xmax), Number(w.ymin), Number(w.ymax), Whole(w.width),
                    Whole(w.height)}));
    }
    // Ticks stand 10^k apart and labels are whole counts of that unit: with k = -1, the label 5
    // stands for 0.5.
    void operator()(const TDrawnAxis& a) {
        const char* sentence =
            a.horizontal
                ? _("Horizontal axis in %s along y = %s, from x = %s to %s: ticks %s apart, "
                    "labelled %s to %s; the note *10 with exponent %s says each label counts units "
                    "of 10 to the power %s.")
                : _("Vertical axis in %s along x = %s, from y = %s to %s: ticks %s apart, labelled "
                    "%s to %s; the note *10 with exponent %s says each label counts units of 10 to "
                    "the power %s.");
        Say(Filled(sentence,
                   {ColourName(a.colour), Number(a.at), Number(a.lo), Number(a.hi), PowerOfTen(a.k),
                    Whole(a.first), Whole(a.last), Whole(a.k), Whole(a.k)}));
    }
    void operator()(const TDrawnTriangle& t) {
        // Once the image is worked out, a triangle drawn is taken for it where the names
        // are ambiguous (a matrix that keeps a point, or all of them, in place).
        const bool image = transformed_;
        // Each corner is first named on its own, then a triangle that matches as a whole takes its
        // full set of names. Without that second step, ABC drawn after the transform with B lying
        // on A1 would have its B called A1.
        const char* names[3] = {NameOf(t.p1, image), NameOf(t.p2, image), NameOf(t.p3, image)};
        const bool target = t.colour == kTargetColour; // a challenge's, in a colour of its own
        if (target) {
            // The bytes are the prime sign in UTF-8. The target's colour is asked first, so it
            // reads A′B′C′ even where it lies exactly on the image or on ABC.
            names[0] = "A\xE2\x80\xB2", names[1] = "B\xE2\x80\xB2", names[2] = "C\xE2\x80\xB2";
        } else if (image && t.p1 == d_.A1 && t.p2 == d_.B1 && t.p3 == d_.C1) {
            names[0] = "A1", names[1] = "B1", names[2] = "C1";
        } else if (t.p1 == d_.A && t.p2 == d_.B && t.p3 == d_.C) {
            names[0] = "A", names[1] = "B", names[2] = "C";
        }
        const std::string corners = Corners({t.p1, t.p2, t.p3}, names);
        // NameOf gives "" for a point it does not know, and one such corner leaves the whole
        // triangle without a name.
        if (*names[0] && *names[1] && *names[2])
            Say(Filled(
                target ? _("Target triangle %s in %s%s.") : _("Triangle %s in %s%s."),
                {std::string(names[0]) + names[1] + names[2], ColourName(t.colour), corners}));
        else
            Say(Filled(target ? _("Target triangle in %s%s.") : _("Triangle in %s%s."),
                       {ColourName(t.colour), corners}));
    }
    // Entry j, k of M, read out as typed where it was: "√3/2, about 0.866025", "1/2, that is 0.5".
    std::string Entry(const TMatrix3& M, int j, int k) const {
        // The texts lie row by row, so entry 1, 2 is at 1 * 3 + 2 = 5. They count only for the
        // matrix they were typed for, compared bit by bit; for another one the number is read out.
        const std::string& text = typed_.typed[std::size_t(j * 3 + k)];
        if (text.empty() || std::memcmp(&typed_.M, &M, sizeof M) != 0) return Number(M[j][k]);
        // "about" only where the digits read out are not the number itself.
        const double v = M[j][k];
        // Both sides go through InWords. Otherwise a language with a decimal comma would find 0,5
        // and 0.5 different and say "about" of an exact half.
        return Filled(Number(v) == InWords(ShortestText(v)) ? _("%s, that is %s")
                                                            : _("%s, about %s"),
                      {SpokenExpression(text), Number(v)});
    }
    // Says nothing yet: the texts wait here until the transform asks Entry for them.
    void operator()(const TDrawnTypedMatrix& t) { typed_ = t; }
    void operator()(const TDrawnTransform& t) {
        const TMatrix3& M = t.M;
        // The point is a row on the left of M, so each new coordinate takes a column: x becomes
        // M[0][0] x + M[1][0] y + M[2][0].
        Say(Filled(_("The matrix with rows %s, %s, %s multiplies each point (x, y, 1) as a row "
                     "vector, giving %s: %s goes to %s, %s to %s, %s to %s."),
                   {Together(Entry(M, 0, 0), Entry(M, 0, 1), Entry(M, 0, 2)),
                    Together(Entry(M, 1, 0), Entry(M, 1, 1), Entry(M, 1, 2)),
                    Together(Entry(M, 2, 0), Entry(M, 2, 1), Entry(M, 2, 2)),
                    Together(Linear(M[0][0], M[1][0], M[2][0]), Linear(M[0][1], M[1][1], M[2][1]),
                             Linear(M[0][2], M[1][2], M[2][2])),
                    Named("A", t.p1), Named("A1", t.q1), Named("B", t.p2), Named("B1", t.q2),
                    Named("C", t.p3), Named("C1", t.q3)}));
        // Triangles told from here on are looked up among the images first; those told before keep
        // the names A, B and C.
        transformed_ = true;
        facts_ = DescribeFacts(FactsOf(M));
    }
    void operator()(const TDrawnSteps& s) {
        Say(Filled(_("The matrix is the product of steps, the first acting first: %s."),
                   {s.words}));
    }
    void operator()(const TDrawnWords& w) {
        if (!words_.empty()) words_ += ", ";
        std::string quoted = "\"";
        for (const char c : w.text) // Latin-1, as the picture writes it
            if (static_cast<unsigned char>(c) < 0x80) {
                quoted += c;
            } else {
                // Latin-1 codes are the same numbers in Unicode, so 0x80 to 0xFF need two bytes in
                // UTF-8: the top two bits after 0xC0, the low six after 0x80. The sign ×, 0xD7,
                // becomes 0xC3 0x97.
                quoted += char(0xC0 | (static_cast<unsigned char>(c) >> 6));
                quoted += char(0x80 | (static_cast<unsigned char>(c) & 0x3F));
            }
        quoted += '"';
        // TRANSLATORS: a word written in the picture, and its colour.
        words_ += Filled(_("%s in %s"), {quoted, ColourName(w.colour)});
    }
    // The words written in the picture, then the facts of the last matrix drawn, as last lines.
    std::string Text() const {
        std::string text = out_;
        if (!words_.empty()) text += Filled(_("Written in the picture: %s."), {words_}) + "\n";
        return facts_.empty() ? text : text + facts_ + "\n";
    }

private:
    void Say(const std::string& sentence) { out_ += sentence + "\n"; }

    // "A (0, 0)", or "(0, 0)" with no name.
    static std::string Named(const char* name, const TVector3& p) {
        std::string s = *name ? std::string(name) + ' ' : std::string();
        // Where w is not 1, x and y alone do not give the point as it was worked out, so w is told
        // with them.
        if (p.w != 1)
            s += Filled(_("(%s, %s, w %s)"), {Number(p.x), Number(p.y), Number(p.w)});
        else
            s += Together(Number(p.x), Number(p.y));
        return s;
    }
    // ", corners A (0, 0), B (4, 1) and C (1, 4)", with corners at one place named together.
    static std::string Corners(const TVector3 (&p)[3], const char* const (&names)[3]) {
        const bool named = *names[0] && *names[1] && *names[2];
        // Asked before the pairs, since three equal corners would also match there and one of them
        // be told as standing apart.
        if (p[0] == p[1] && p[1] == p[2]) {
            if (!named)
                return Filled(_(", its corners all at %s: a single point"), {Named("", p[0])});
            return Filled(names[0][1] ? _(": %s, %s and %s all at %s: the image is a single point")
                                      : _(": %s, %s and %s all at %s: the triangle is a single "
                                          "point"),
                          {names[0], names[1], names[2], Named("", p[0])});
        }
        for (int lone = 0; lone < 3; ++lone) {
            // The two corners other than lone, in order: 1 and 2 for lone 0, 0 and 2 for lone 1, 0
            // and 1 for lone 2.
            const int first = lone == 0 ? 1 : 0, second = lone == 2 ? 1 : 2;
            if (!(p[first] == p[second])) continue;
            if (named)
                return Filled(_(", corners %s, with %s and %s both at %s"),
                              {Named(names[lone], p[lone]), names[first], names[second],
                               Named("", p[first])});
            return Filled(_(", corners %s, with two corners both at %s"),
                          {Named("", p[lone]), Named("", p[first])});
        }
        return Filled(_(", corners %s, %s and %s"),
                      {Named(names[0], p[0]), Named(names[1], p[1]), Named(names[2], p[2])});
    }
    const char* NameOf(const TVector3& p, bool image) const {
        const std::pair<const TVector3*, const char*> named[] = {{&d_.A, "A"},   {&d_.B, "B"},
                                                                 {&d_.C, "C"},   {&d_.A1, "A1"},
                                                                 {&d_.B1, "B1"}, {&d_.C1, "C1"}};
        // The first pass looks among A1, B1, C1 (3 to 5) where image is set and among A, B, C (0
        // to 2) where it is not; the second takes the other three. The first match wins, so a
        // point that is both A and A1 gets the name of the side asked for.
        for (int pass = 0; pass < 2; ++pass) {
            const bool images = (pass == 0) == image;
            for (int i = images ? 3 : 0, end = i + 3; i < end; ++i)
                if (*named[i].first == p) return named[i].second;
        }
        return "";
    }
    // a x + b y + c, as a student would write it.
    static std::string Linear(double a, double b, double c) {
        std::string s;
        // Adds one term with its sign. A zero term is left out, and a 1 is dropped before a letter
        // but kept for the constant, whose var is empty: 1, -2 and 0 give "x - 2y".
        auto term = [&](double k, const char* var) {
            if (k == 0) return;
            std::string magnitude = Number(k < 0 ? -k : k);
            if (*var && magnitude == "1") magnitude.clear();
            s += s.empty() ? (k < 0 ? "-" : "") : (k < 0 ? " - " : " + ");
            s += magnitude + var;
        };
        term(a, "x");
        term(b, "y");
        term(c, "");
        // With all three terms zero nothing was written, and the coordinate is 0.
        return s.empty() ? "0" : s;
    }

    const TDraw2D& d_;
    std::string out_;
    bool transformed_ = false;
    std::string words_;
    std::string facts_;
    TDrawnTypedMatrix typed_{}; // the entries of the matrix drawn next, as typed
};

} // namespace

std::string DescribePicture(const TDraw2D& draw) {
    const TPictureRecord& r = draw.Drawn;
    // Read before the tests below, so Image1 must exist even for a picture that was not prepared.
    const std::string width = Whole(draw.Image1->Width()), height = Whole(draw.Image1->Height());
    if (!r.cleared)
        return Filled(_("The picture, %s by %s pixels, has not been prepared."), {width, height});
    if (r.items.empty())
        return Filled(_("The picture is blank: %s by %s pixels, all %s. Press Draw to plot the "
                        "axes, triangle ABC and its image A1B1C1."),
                      {width, height, ColourName(r.background)});
    TNarrator narrator(draw);
    // The narrator itself is passed, not a copy, so what one item leaves in it is there for the
    // next.
    for (const TDrawnItem& item : r.items)
        std::visit(narrator, item);
    std::string text = narrator.Text();
    // Needs a text that is not empty. Each line ends in a newline, so the last character is one.
    text.pop_back(); // the last newline
    return text;
}
