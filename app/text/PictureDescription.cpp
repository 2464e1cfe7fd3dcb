#include "app/text/PictureDescription.h"

#include "app/scene/DoubleText.h"
#include "app/text/MatrixFactsText.h"
#include "plot/Overlays.h"

#include <cstdint>
#include <sstream>
#include <variant>

namespace {

// Rounded for reading; the fields, the command line and the address keep the exact values.
std::string Number(double v) {
    return ReadableText(v);
}

std::string ColourName(TRGB c) {
    struct Named {
        TRGB rgb;
        const char* name;
    };
    static const Named names[] = {{{255, 0, 0}, "red"},       {{0, 160, 160}, "teal"},
                                  {{160, 0, 160}, "purple"},  {{0, 0, 0}, "black"},
                                  {{255, 255, 255}, "white"}, {{0, 0, 255}, "blue"},
                                  {{0, 128, 0}, "green"},     {kTargetColour, "orange"}};
    for (const Named& n : names)
        if (n.rgb == c) return n.name;
    std::ostringstream s;
    s << "the colour red " << int(c.red) << ", green " << int(c.green) << ", blue " << int(c.blue);
    return s.str();
}

// 10^k written out: 1000, 1, 0.01.
std::string PowerOfTen(std::int32_t k) {
    std::string s = k >= 0 ? "1" : "0.";
    s.append(std::size_t(k >= 0 ? k : -k - 1), '0');
    if (k < 0) s += '1';
    return s;
}

class TNarrator {
public:
    explicit TNarrator(const TDraw2D& d) : d_(d) {}

    void operator()(const TDrawnWindow& w) {
        out_ << "World window: x from " << Number(w.xmin) << " to " << Number(w.xmax) << ", y from "
             << Number(w.ymin) << " to " << Number(w.ymax) << ", shown on " << w.width << " by "
             << w.height << " pixels, y growing upwards.\n";
    }
    void operator()(const TDrawnAxis& a) {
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
        const char* names[3] = {NameOf(t.p1, image), NameOf(t.p2, image), NameOf(t.p3, image)};
        const bool target = t.colour == kTargetColour; // a challenge's, in a colour of its own
        if (target) {
            names[0] = "A\xE2\x80\xB2", names[1] = "B\xE2\x80\xB2", names[2] = "C\xE2\x80\xB2";
        } else if (image && t.p1 == d_.A1 && t.p2 == d_.B1 && t.p3 == d_.C1) {
            names[0] = "A1", names[1] = "B1", names[2] = "C1";
        } else if (t.p1 == d_.A && t.p2 == d_.B && t.p3 == d_.C) {
            names[0] = "A", names[1] = "B", names[2] = "C";
        }
        out_ << (target ? "Target triangle " : "Triangle ");
        if (*names[0] && *names[1] && *names[2]) out_ << names[0] << names[1] << names[2] << ' ';
        out_ << "in " << ColourName(t.colour);
        Corners({t.p1, t.p2, t.p3}, names);
        out_ << ".\n";
    }
    void operator()(const TDrawnTransform& t) {
        const TMatrix3& M = t.M;
        out_ << "The matrix with rows (" << Number(M[0][0]) << ", " << Number(M[0][1]) << ", "
             << Number(M[0][2]) << "), (" << Number(M[1][0]) << ", " << Number(M[1][1]) << ", "
             << Number(M[1][2]) << "), (" << Number(M[2][0]) << ", " << Number(M[2][1]) << ", "
             << Number(M[2][2]) << ") multiplies each point (x, y, 1) as a row vector, giving ("
             << Linear(M[0][0], M[1][0], M[2][0]) << ", " << Linear(M[0][1], M[1][1], M[2][1])
             << ", " << Linear(M[0][2], M[1][2], M[2][2]) << "): " << Named("A", t.p1)
             << " goes to " << Named("A1", t.q1) << ", " << Named("B", t.p2) << " to "
             << Named("B1", t.q2) << ", " << Named("C", t.p3) << " to " << Named("C1", t.q3)
             << ".\n";
        transformed_ = true;
        facts_ = DescribeFacts(FactsOf(M));
    }
    void operator()(const TDrawnSteps& s) {
        out_ << "The matrix is the product of steps, the first acting first: " << s.words << ".\n";
    }
    void operator()(const TDrawnWords& w) {
        if (!words_.empty()) words_ += ", ";
        words_ += '"';
        for (const char c : w.text) // Latin-1, as the picture writes it
            if (static_cast<unsigned char>(c) < 0x80) {
                words_ += c;
            } else {
                words_ += char(0xC0 | (static_cast<unsigned char>(c) >> 6));
                words_ += char(0x80 | (static_cast<unsigned char>(c) & 0x3F));
            }
        words_ += "\" in " + ColourName(w.colour);
    }
    // The words written in the picture, then the facts of the last matrix drawn, as last lines.
    std::string Text() const {
        std::string text = out_.str();
        if (!words_.empty()) text += "Written in the picture: " + words_ + ".\n";
        return facts_.empty() ? text : text + facts_ + "\n";
    }

private:
    // "A (0, 0)", or "(0, 0)" with no name.
    static std::string Named(const char* name, const TVector3& p) {
        std::ostringstream s;
        if (*name) s << name << ' ';
        s << '(' << Number(p.x) << ", " << Number(p.y);
        if (p.w != 1) s << ", w " << Number(p.w);
        s << ')';
        return s.str();
    }
    // ", corners A (0, 0), B (4, 1) and C (1, 4)", with corners at one place named together.
    void Corners(const TVector3 (&p)[3], const char* const (&names)[3]) {
        const bool named = *names[0] && *names[1] && *names[2];
        if (p[0] == p[1] && p[1] == p[2]) {
            if (!named) {
                out_ << ", its corners all at " << Named("", p[0]) << ": a single point";
                return;
            }
            out_ << ": " << names[0] << ", " << names[1] << " and " << names[2] << " all at "
                 << Named("", p[0]) << ": the " << (names[0][1] ? "image" : "triangle")
                 << " is a single point";
            return;
        }
        for (int lone = 0; lone < 3; ++lone) {
            const int first = lone == 0 ? 1 : 0, second = lone == 2 ? 1 : 2;
            if (!(p[first] == p[second])) continue;
            out_ << ", corners " << Named(named ? names[lone] : "", p[lone]) << ", with ";
            if (named)
                out_ << names[first] << " and " << names[second];
            else
                out_ << "two corners";
            out_ << " both at " << Named("", p[first]);
            return;
        }
        out_ << ", corners ";
        for (int i = 0; i < 3; ++i)
            out_ << (i == 0 ? "" : i == 1 ? ", " : " and ") << Named(names[i], p[i]);
    }
    const char* NameOf(const TVector3& p, bool image) const {
        const std::pair<const TVector3*, const char*> named[] = {{&d_.A, "A"},   {&d_.B, "B"},
                                                                 {&d_.C, "C"},   {&d_.A1, "A1"},
                                                                 {&d_.B1, "B1"}, {&d_.C1, "C1"}};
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

    const TDraw2D& d_;
    std::ostringstream out_;
    bool transformed_ = false;
    std::string words_;
    std::string facts_;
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
    text.pop_back(); // the last newline
    return text;
}
