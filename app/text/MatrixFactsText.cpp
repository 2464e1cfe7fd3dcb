#include "app/text/MatrixFactsText.h"

#include "app/scene/DoubleText.h"
#include "i18n/Filled.h"
#include "i18n/Language.h"
#include "i18n/Latin1.h"
#include "i18n/Translation.h"

#include <cmath>

namespace {

// Rounded for reading, with the language's decimal mark.
std::string N(double v) {
    return InWords(ReadableText(v));
}

std::string Point(const TVector3& p) {
    return Filled(_("(%s, %s)"), {N(p.x), N(p.y)});
}

std::string Degrees(double d) {
    return N(d) + "\u00b0";
}

std::string Row(const double* row) {
    return Filled(_("(%s, %s, %s)"), {N(row[0]), N(row[1]), N(row[2])});
}

} // namespace

std::string KindText(const TMatrixFacts& f) {
    if (f.kind == "identity") return _("the identity: every point stays where it is");
    if (f.kind == "translation") return Filled(_("a translation by %s"), {Point(f.kindPoint)});
    if (f.kind == "rotation")
        return Filled(_("a rotation by %s about %s"),
                      {Degrees(f.kindAngleDegrees), Point(f.kindPoint)});
    if (f.kind == "reflection")
        return Filled(_("a reflection in the line through %s at %s"),
                      {Point(f.kindPoint), Degrees(f.kindAngleDegrees)});
    if (f.kind == "scaling") {
        const std::string by =
            f.kindFactor == f.kindFactor2
                ? N(f.kindFactor)
                : Filled(_("%s along x and %s along y"), {N(f.kindFactor), N(f.kindFactor2)});
        return Filled(_("a scaling by %s about %s"), {by, Point(f.kindPoint)});
    }
    if (f.kind == "shear")
        return Filled(f.kindAngleDegrees == 0 ? _("a shear along x: x moves by %s y")
                                              : _("a shear along y: y moves by %s x"),
                      {N(f.kindFactor)});
    if (f.kind == "projection")
        return Filled(_("a projection onto the line through the origin at %s"),
                      {Degrees(f.kindAngleDegrees)});
    return {};
}

std::string DescribeFacts(const TMatrixFacts& f) {
    std::string s;
    if (f.determinant == 0)
        s = Filled(_("Its determinant is %s: every area becomes 0, the plane flattened onto a "
                     "line or a point."),
                   {N(f.determinant)});
    else
        s = Filled(f.determinant > 0 ? _("Its determinant is %s: areas are multiplied by %s and "
                                         "orientation is kept.")
                                     : _("Its determinant is %s: areas are multiplied by %s and "
                                         "orientation is reversed."),
                   {N(f.determinant), N(std::abs(f.determinant))});
    const auto add = [&s](const std::string& sentence) { s += " " + sentence; };
    // Where w does not stay 1, the 3 x 3 is another map than the picture's: said apart.
    if (!f.keepsW)
        add(Filled(_("As a 3 \u00d7 3, with w, M's determinant is %s."), {N(f.determinant3)}));
    if (f.inverse) {
        const TMatrix3& I = *f.inverse;
        add(Filled(f.keepsW ? _("Its inverse has rows %s, %s and %s.")
                            : _("M's inverse has rows %s, %s and %s."),
                   {Row(I[0]), Row(I[1]), Row(I[2])}));
    } else {
        add(f.keepsW ? _("It has no inverse.") : _("M has no inverse."));
    }
    if (!f.realEigenvalues)
        add(Filled(_("Its eigenvalues are a complex pair of modulus %s at \u00b1%s, so M turns "
                     "every direction."),
                   {N(f.modulus), Degrees(f.angleDegrees)}));
    else if (f.eigen1 == f.eigen2)
        add(Filled(_("Its eigenvalue is %s, twice."), {N(f.eigen1)}));
    else
        add(Filled(_("Its eigenvalues are %s and %s."), {N(f.eigen1), N(f.eigen2)}));
    if (f.fixedPoint) add(Filled(_("It keeps the point %s fixed."), {Point(*f.fixedPoint)}));
    if (const std::string kind = KindText(f); !kind.empty())
        add(Filled(f.keepsW ? _("It is %s.") : _("On x and y it is %s; w is not kept at 1."),
                   {kind}));
    return s;
}

// Drawn in the picture: Latin-1, which every language's words fit.
TOverlayWords OverlayWordsOf(const TMatrixFacts& f) {
    TOverlayWords words;
    const std::string det = N(f.determinant);
    if (f.determinant == 0)
        words.determinant = Filled(_("det = %s: every area becomes 0"), {det});
    else
        words.determinant =
            Filled(f.determinant > 0 ? _("det = %s: areas \u00d7 %s, orientation kept")
                                     : _("det = %s: areas \u00d7 %s, orientation "
                                         "reversed"),
                   {det, N(std::abs(f.determinant))});
    words.eigen1 = Filled(_("eigenvalue %s"), {N(f.eigen1)});
    words.eigen2 = Filled(_("eigenvalue %s"), {N(f.eigen2)});
    words.fixedPoint = f.kind == "rotation" || f.kind == "scaling" ? _("centre") : _("kept point");
    words.fixedLine = f.kind == "reflection" ? _("mirror: its points kept") : _("its points kept");
    words.everyDirection = _("every direction is kept");
    for (std::string* w : {&words.determinant, &words.eigen1, &words.eigen2, &words.fixedPoint,
                           &words.fixedLine, &words.everyDirection})
        *w = Latin1Of(*w);
    return words;
}
