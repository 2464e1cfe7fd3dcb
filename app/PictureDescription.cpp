/*
 * Turns the record of what was drawn into English sentences. DescribePicture answers for an
 * unprepared or a blank picture itself; otherwise it hands the recorded items, in their order, to
 * one TNarrator, whose overloads each add a line to the same stream. That order matters: once a
 * transform has been told, the narrator prefers the names A1, B1 and C1 for the triangles that
 * follow.
 */
#include "PictureDescription.h"

#include "DoubleText.h"

#include <cstdint>
#include <sstream>
#include <variant>

namespace {

std::string Number(double v) {
    if (v == 0) return "0"; // never "-0"
    return ShortestText(v);
}

std::string ColourName(TRGB c) {
    struct Named {
        TRGB rgb;
        const char* name;
    };
    // Matched exactly: a shade one step off is told by its three components instead.
    static const Named names[] = {{{255, 0, 0}, "red"},       {{0, 160, 160}, "teal"},
                                  {{160, 0, 160}, "purple"},  {{0, 0, 0}, "black"},
                                  {{255, 255, 255}, "white"}, {{0, 0, 255}, "blue"},
                                  {{0, 128, 0}, "green"}};
    for (const Named& n : names)
        if (n.rgb == c) return n.name;
    std::ostringstream s;
    s << "the colour red " << int(c.red) << ", green " << int(c.green) << ", blue " << int(c.blue);
    return s.str();
}

// 10^k written out: 1000, 1, 0.01.
std::string PowerOfTen(std::int32_t k) {
    // For k = -2 the string starts as "0.", gains -k - 1 = 1 zero and then the 1; for k = 3 it is
    // "1" and three zeros.
    std::string s = k >= 0 ? "1" : "0.";
    s.append(std::size_t(k >= 0 ? k : -k - 1), '0');
    if (k < 0) s += '1';
    return s;
}

// The visitor for the recorded items. It gathers text and remembers whether a transform has
// passed, so one object has to visit them all.
class TNarrator {
public:
    explicit TNarrator(const TDraw2D& d) : d_(d) {}

    // image: the point is more likely one of A1, B1, C1 than of A, B, C, where both fit.
    std::string Point(const TVector3& p, bool image) const {
        std::ostringstream s;
        // A point that equals none of the six named ones is told by its coordinates alone.
        const std::string name = NameOf(p, image);
        if (!name.empty()) s << name << ' ';
        s << '(' << Number(p.x) << ", " << Number(p.y);
        if (p.w != 1) s << ", w " << Number(p.w);
        s << ')';
        return s.str();
    }

    void operator()(const TDrawnWindow& w) {
        out_ << "World window: x from " << Number(w.xmin) << " to " << Number(w.xmax) << ", y from "
             << Number(w.ymin) << " to " << Number(w.ymax) << ", shown on " << w.width << " by "
             << w.height << " pixels, y growing upwards.\n";
    }
    void operator()(const TDrawnAxis& a) {
        // A horizontal axis lies at a constant y and runs over x, a vertical one the other way
        // round.
        const char* along = a.horizontal ? "y" : "x";
        const char* across = a.horizontal ? "x" : "y";
        out_ << (a.horizontal ? "Horizontal" : "Vertical") << " axis in " << ColourName(a.colour)
             << " along " << along << " = " << Number(a.at) << ", from " << across << " = "
             << Number(a.lo) << " to " << Number(a.hi) << ": ticks " << PowerOfTen(a.k)
             << " apart, labelled " << a.first << " to " << a.last
             << "; the note *10 with exponent " << a.k
             << " says each label counts units of 10 to the power " << a.k << ".\n";
    }
    void operator()(const TDrawnTriangle& t) {
        // Once the image is worked out, a triangle drawn is taken for it where the names
        // are ambiguous (a matrix that keeps a point, or all of them, in place).
        const bool image = transformed_;
        out_ << "Triangle " << TriangleName(t.p1, t.p2, t.p3, image) << "in "
             << ColourName(t.colour) << ", corners " << Point(t.p1, image) << ", "
             << Point(t.p2, image) << " and " << Point(t.p3, image) << ".\n";
    }
    void operator()(const TDrawnTransform& t) {
        // With row vectors each new coordinate comes from a column of M, not a row: the new x is
        // M[0][0] x + M[1][0] y + M[2][0].
        const TMatrix3& M = t.M;
        out_ << "The matrix with rows (" << Number(M[0][0]) << ", " << Number(M[0][1]) << ", "
             << Number(M[0][2]) << "), (" << Number(M[1][0]) << ", " << Number(M[1][1]) << ", "
             << Number(M[1][2]) << "), (" << Number(M[2][0]) << ", " << Number(M[2][1]) << ", "
             << Number(M[2][2]) << ") multiplies each point (x, y, 1) as a row vector, giving ("
             << Linear(M[0][0], M[1][0], M[2][0]) << ", " << Linear(M[0][1], M[1][1], M[2][1])
             << ", " << Linear(M[0][2], M[1][2], M[2][2]) << "): " << Point(t.p1, false)
             << " goes to " << Point(t.q1, true) << ", " << Point(t.p2, false) << " to "
             << Point(t.q2, true) << ", " << Point(t.p3, false) << " to " << Point(t.q3, true)
             << ".\n";
        // Stays set for the rest of the record; triangles told before this point looked among A, B
        // and C first.
        transformed_ = true;
    }
    std::string Text() const { return out_.str(); }

private:
    std::string NameOf(const TVector3& p, bool image) const {
        const std::pair<const TVector3*, const char*> named[] = {{&d_.A, "A"},   {&d_.B, "B"},
                                                                 {&d_.C, "C"},   {&d_.A1, "A1"},
                                                                 {&d_.B1, "B1"}, {&d_.C1, "C1"}};
        for (int pass = 0; pass < 2; ++pass) {
            // The first pass tries the preferred three and the second the others: with image true,
            // indices 3 to 5 and then 0 to 2. Where points of one group coincide, the earlier
            // letter is given.
            const bool images = (pass == 0) == image;
            for (int i = images ? 3 : 0, end = i + 3; i < end; ++i)
                if (*named[i].first == p) return named[i].second;
        }
        return {};
    }
    std::string TriangleName(const TVector3& a, const TVector3& b, const TVector3& c,
                             bool image) const {
        std::string name = NameOf(a, image);
        name += NameOf(b, image);
        name += NameOf(c, image);
        // The space belongs to the name, so a triangle with no named corner leaves no double space
        // in the sentence.
        return name.empty() ? name : name.append(" ");
    }
    // a x + b y + c, as a student would write it.
    static std::string Linear(double a, double b, double c) {
        std::string s;
        // Zero terms are left out, and a coefficient of 1 is dropped before a variable but kept as
        // a constant: 0, -1, 1 gives "-y + 1". The sign is written apart from the magnitude,
        // closed up on the first term and spaced on later ones.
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
        return s.empty() ? "0" : s;
    }

    // Held by reference, so the window must outlive the narrator; names come from the points it
    // holds now, not from the record.
    const TDraw2D& d_;
    std::ostringstream out_;
    bool transformed_ = false;
};

} // namespace

std::string DescribePicture(const TDraw2D& draw) {
    const TPictureRecord& r = draw.Drawn;
    std::ostringstream s;
    const int width = draw.Image1->Width(), height = draw.Image1->Height();
    if (!r.cleared) {
        s << "The picture, " << width << " by " << height << " pixels, has not been prepared.";
        return s.str();
    }
    if (r.items.empty()) {
        s << "The picture is blank: " << width << " by " << height << " pixels, all "
          << ColourName(r.background)
          << ". Press Draw to plot the axes, triangle ABC and its image A1B1C1.";
        return s.str();
    }
    TNarrator narrator(draw);
    for (const TDrawnItem& item : r.items)
        std::visit(narrator, item);
    std::string text = narrator.Text();
    // Safe on an empty string's account because items isn't empty here and each overload ends its
    // text with a newline.
    text.pop_back(); // the last newline
    return text;
}
