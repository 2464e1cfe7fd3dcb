/*
 * Turns the worked-out facts of a matrix into sentences for reading and into short labels for the
 * picture. No fact is computed here: the helpers only choose how a number is shown, as a fraction,
 * a decimal or a root such as (1 ± √5)/2. DescribeFacts tells the facts in a fixed order and ends
 * with the phrase KindText finds for the kind. OverlayWordsOf shares the helpers but writes "sqrt"
 * for the root sign, as its words are turned into Latin-1 last.
 */
#include "app/text/MatrixFactsText.h"

#include "app/scene/DoubleText.h"
#include "i18n/Filled.h"
#include "i18n/Language.h"
#include "i18n/Latin1.h"
#include "i18n/Translation.h"

#include <cmath>

namespace {

const char* const kRoot = "\u221a";

// Rounded for reading, with the language's decimal mark.
std::string N(double v) {
    return InWords(ReadableText(v));
}

// The number as short as it is exact: the fraction where the decimal is not it, else the decimal
// (with the language's decimal mark; a fraction has none).
std::string Short(const TFactNumber& n) {
    return InWords(!n.exact.empty() && !n.decimalIsExact ? n.exact : n.decimal);
}

std::string Decimal(const TFactNumber& n) {
    return InWords(n.decimal);
}

// True where a fraction is known and the decimal is only near it. A number with no exact form
// gives false, so it is shown by its decimal with no "about".
bool Inexactly(const TFactNumber& n) {
    return !n.exact.empty() && !n.decimalIsExact;
}

// "-2/3 (about -0.666667)", or the decimal alone where it is the number.
std::string WithDecimal(const TFactNumber& n) {
    return Inexactly(n) ? Filled(_("%s (about %s)"), {n.exact, Decimal(n)}) : Decimal(n);
}

// The number, and where it is beyond the doubles' range, that said after it.
std::string WithDecimalAndRange(const TFactNumber& n) {
    const std::string number = WithDecimal(n);
    if (!n.beyondDoubles) return number;
    // The decimal's text still shows the size of a number no double can hold: with "e-" in it, as
    // in 1e-400, it is too small, otherwise too large.
    return Filled(n.decimal.find("e-") != std::string::npos ? _("%s (below the smallest double)")
                                                            : _("%s (beyond the largest double)"),
                  {number});
}

// Takes the sign off both texts, so that Short gives none whichever of the two it picks.
TFactNumber Abs(TFactNumber n) {
    if (!n.decimal.empty() && n.decimal[0] == '-') n.decimal.erase(0, 1);
    if (!n.exact.empty() && n.exact[0] == '-') n.exact.erase(0, 1);
    return n;
}

std::string Point(const TVector3& p) {
    return Filled(_("(%s, %s)"), {N(p.x), N(p.y)});
}

std::string Degrees(double d) {
    return N(d) + "\u00b0";
}

// Reads row[0] to row[2]. Without decimals each entry goes through Short on its own, so one row
// may hold fractions and decimals together.
std::string Row(const TFactNumber* row, bool decimals) {
    const auto entry = [decimals](const TFactNumber& n) {
        return decimals ? Decimal(n) : Short(n);
    };
    return Filled(_("(%s, %s, %s)"), {entry(row[0]), entry(row[1]), entry(row[2])});
}

// factor sqrt(radicand) with factor p/q: "√3", "2√3", "√5/2"; with i for a complex pair ("i",
// "2i", "i√3/2").
std::string RootTerm(const TFactRoots& r, bool imaginary, const char* root = kRoot) {
    // The factor is split at its slash so that the root can stand between the two parts: 1/2 with
    // radicand 5 gives √5/2. With no slash, p is the whole factor and q stays empty.
    const auto slash = r.factor.find('/');
    const std::string p = r.factor.substr(0, slash);
    std::string q;
    if (slash != std::string::npos) q.append(1, '/').append(r.factor, slash + 1);
    // A 1 is dropped only where an i or a root follows it. Factor 1 with radicand 1 and no i must
    // still read "1", or nothing would be left.
    std::string s = p == "1" && (r.radicand != "1" || imaginary) ? "" : p;
    if (imaginary) s += "i";
    if (r.radicand != "1") s += root + r.radicand;
    return s + q;
}

// "±√3", "1 ± √2", "(1 ± √5)/2", "1 ± 2i".
// The pair, "±" between, or one of it, "+" or "-" ("-√3", "(5 + √33)/2"); with root the sign of a
// root. Whole numbers and fractions only: the same in every language.
std::string RootPair(const TFactRoots& r, bool imaginary, const char* between = " \u00b1 ",
                     const char* root = kRoot) {
    if (r.centre == "0") {
        // With centre 0 only the sign comes before the root. The cut takes one byte off each end,
        // so between must begin and end with a space; a "+" is dropped, as √3 needs no sign.
        std::string sign(between);
        sign = sign.substr(1, sign.size() - 2); // "±", "+" or "-", with no spaces
        if (sign == "+") sign.clear();
        return sign + RootTerm(r, imaginary, root);
    }
    const auto cs = r.centre.find('/'), fs = r.factor.find('/');
    // A denominator common to both, compared with its slash, is taken out: centre 1/2, factor 1/2
    // and radicand 5 give (1 ± √5)/2, with RootTerm seeing factor 1. Where the denominators
    // differ, or only one part has one, the two are written side by side, as in 1 ± √5/2.
    if (cs != std::string::npos && fs != std::string::npos &&
        r.centre.substr(cs) == r.factor.substr(fs)) {
        TFactRoots whole = r;
        whole.factor = r.factor.substr(0, fs);
        std::string s(1, '(');
        s.append(r.centre, 0, cs).append(between).append(RootTerm(whole, imaginary, root));
        return s.append(1, ')').append(r.centre, cs);
    }
    return r.centre + between + RootTerm(r, imaginary, root);
}

// "y + 1.5" for the coordinate y less where the line crosses (-1.5).
std::string Less(const char* coordinate, const TFactNumber& crossing) {
    const std::string c = Short(crossing);
    if (c == "0") return coordinate;
    std::string s(coordinate);
    // The minus is the first character of a decimal and of a fraction alike, so -2/3 gives "y +
    // 2/3": append starts at 1, after the sign.
    if (c[0] == '-') return s.append(" + ").append(c, 1);
    return s.append(" - ").append(c);
}

// The modulus of a complex pair: "√5 (about 2.23607)" where it is a root, else as a number.
std::string Modulus(const TMatrixFacts& f) {
    const TFactRoots& r = f.modulusRoot;
    // With radicand 1 there is no root to write, so the modulus is told as any other number, by
    // WithDecimal.
    if (r.exact && r.radicand != "1")
        return Filled(_("%s (about %s)"), {RootTerm(r, false), Decimal(f.modulusNumber)});
    return WithDecimal(f.modulusNumber);
}

std::string Line(const TMatrixFacts& f) {
    return InWords(f.kindLine);
}

std::string ReflectionText(const TMatrixFacts& f) {
    const std::string line = Line(f), at = Degrees(f.kindAngleDegrees),
                      along = Degrees(f.kindDirectionDegrees);
    // An oblique reflection needs its direction told as well, since the line alone does not fix
    // it. The line's own angle is added only where f.exact is false.
    if (f.oblique)
        return f.exact
                   ? Filled(_("an oblique reflection in the line %s, along the direction at %s"),
                            {line, along})
                   : Filled(_("an oblique reflection in the line %s (at %s), along the "
                              "direction at %s"),
                            {line, at, along});
    return f.exact ? Filled(_("a reflection in the line %s"), {line})
                   : Filled(_("a reflection in the line %s (at %s)"), {line, at});
}

std::string ShearText(const TMatrixFacts& f) {
    const std::string k = Short(f.kindNumber1);
    // Away from the axes the shift is told by the distance from the line; along an axis it can be
    // told by the other coordinate, which is easier to follow.
    if (!f.shearAlongAxis)
        return Filled(_("a shear along the line %s: each point moves along it by %s times its "
                        "distance from it"),
                      {Line(f), k});
    // shearAlongAxis holds from here on, so an angle other than exactly 0 is taken for the y axis.
    const bool alongX = f.kindAngleDegrees == 0;
    if (Short(f.kindNumber2) == "0")
        return Filled(alongX ? _("a shear along x: x moves by %s y")
                             : _("a shear along y: y moves by %s x"),
                      {k});
    // kindNumber2 is where the kept line crosses the other axis, and Less measures from there:
    // with k = 2 and a crossing at 1, the words are "x moves by 2 (y - 1)". A crossing at 0 was
    // told above without the bracket.
    return Filled(alongX ? _("a shear along x, keeping the line %s: x moves by %s (%s)")
                         : _("a shear along y, keeping the line %s: y moves by %s (%s)"),
                  {Line(f), k, Less(alongX ? "y" : "x", f.kindNumber2)});
}

} // namespace

std::string KindText(const TMatrixFacts& f) {
    if (f.kind == "identity") return _("the identity: every point stays where it is");
    if (f.kind == "translation")
        return Filled(_("a translation by %s"),
                      {Filled(_("(%s, %s)"), {Short(f.kindNumber1), Short(f.kindNumber2)})});
    if (f.kind == "rotation") {
        const std::string turn = Degrees(f.kindAngleDegrees);
        // A rotation with a scaling multiplies lengths by the modulus of its complex eigenvalues,
        // so Modulus can give the factor in its exact form, such as "√2 (about 1.41421)".
        if (f.kindFactor != 1)
            return Filled(_("a scaling by %s about %s with a rotation by %s"),
                          {Modulus(f), Point(f.kindPoint), turn});
        return Filled(_("a rotation by %s about %s"), {turn, Point(f.kindPoint)});
    }
    if (f.kind == "reflection") return ReflectionText(f);
    if (f.kind == "projection")
        return f.oblique ? Filled(_("an oblique projection onto the line %s, along the direction "
                                    "at %s"),
                                  {Line(f), Degrees(f.kindDirectionDegrees)})
                         : Filled(_("a projection onto the line %s"), {Line(f)});
    if (f.kind == "stretch")
        return f.oblique
                   ? Filled(_("a stretch by %s from the line %s, along the direction at %s"),
                            {Short(f.kindNumber1), Line(f), Degrees(f.kindDirectionDegrees)})
                   : Filled(_("a stretch by %s from the line %s"), {Short(f.kindNumber1), Line(f)});
    if (f.kind == "scaling") {
        const std::string x = Short(f.kindNumber1), y = Short(f.kindNumber2);
        // The factors are compared as the texts to be read, so two that would look the same are
        // said once.
        const std::string by = x == y ? x : Filled(_("%s along x and %s along y"), {x, y});
        return Filled(_("a scaling by %s about %s"), {by, Point(f.kindPoint)});
    }
    if (f.kind == "shear") return ShearText(f);
    // A kind not named above has no words, and DescribeFacts then leaves its closing sentence out.
    return {};
}

std::string DescribeFacts(const TMatrixFacts& f) {
    if (!f.finite) return _("An entry of M is beyond the doubles: its facts cannot be worked out.");
    const std::string det = WithDecimalAndRange(f.det);
    std::string s;
    // The case is read from the decimal's text: "0" is flat, a leading "-" reverses. A determinant
    // too small for a double thus still counts as other than 0, and WithDecimalAndRange says that
    // it is below the range.
    if (f.det.decimal == "0")
        s = Filled(_("Its determinant is %s: every area becomes 0, the plane flattened onto a "
                     "line or a point."),
                   {det});
    else
        s = Filled(f.det.decimal[0] != '-' ? _("Its determinant is %s: areas are multiplied by %s "
                                               "and orientation is kept.")
                                           : _("Its determinant is %s: areas are multiplied by %s "
                                               "and orientation is reversed."),
                   {det, Short(Abs(f.det))});
    // Puts the space before the sentence, so the determinant's sentence must already stand in s.
    const auto add = [&s](const std::string& sentence) { s += " " + sentence; };
    // Where w does not stay 1, the 3 x 3 is another map than the picture's: said apart.
    if (!f.keepsW)
        add(Filled(_("As a 3 \u00d7 3, with w, M's determinant is %s."),
                   {WithDecimalAndRange(f.det3)}));
    if (f.invertible) {
        const auto& I = f.inverseEntries;
        // One entry with a rounded decimal is enough for the rows to be told twice, as Short gives
        // them and as decimals. With none, Short gives the decimals already and the second three
        // rows would repeat the first.
        bool inexactly = false;
        for (const auto& row : I)
            for (int i = 0; i < 3; ++i)
                inexactly = inexactly || Inexactly(row[i]);
        if (inexactly)
            add(Filled(f.keepsW ? _("Its inverse has rows %s, %s and %s, about %s, %s and %s.")
                                : _("M's inverse has rows %s, %s and %s, about %s, %s and %s."),
                       {Row(I[0], false), Row(I[1], false), Row(I[2], false), Row(I[0], true),
                        Row(I[1], true), Row(I[2], true)}));
        else
            add(Filled(f.keepsW ? _("Its inverse has rows %s, %s and %s.")
                                : _("M's inverse has rows %s, %s and %s."),
                       {Row(I[0], false), Row(I[1], false), Row(I[2], false)}));
    } else {
        add(f.keepsW ? _("It has no inverse.") : _("M has no inverse."));
    }
    const std::string d1 = Decimal(f.eigenValue1), d2 = Decimal(f.eigenValue2);
    // The order of the cases matters. A complex pair has no real values to tell, and a double
    // eigenvalue is asked for before the roots so that it is not written as a pair with "±".
    // Fractions with rounded decimals come next, and plain decimals are what is left.
    if (!f.realEigenvalues) {
        const std::string turn = Degrees(f.angleDegrees);
        if (f.eigenRoots.exact)
            add(Filled(_("Its eigenvalues are a complex pair, %s, of modulus %s at \u00b1%s, so M "
                         "turns every direction."),
                       {RootPair(f.eigenRoots, true), Modulus(f), turn}));
        else
            add(Filled(_("Its eigenvalues are a complex pair of modulus %s at \u00b1%s, so M turns "
                         "every direction."),
                       {Modulus(f), turn}));
    } else if (f.doubleEigenvalue) {
        add(Filled(_("Its eigenvalue is %s, twice."), {WithDecimal(f.eigenValue1)}));
    } else if (f.eigenRoots.exact) {
        add(Filled(_("Its eigenvalues are %s, about %s and %s."),
                   {RootPair(f.eigenRoots, false), d1, d2}));
    } else if (Inexactly(f.eigenValue1) || Inexactly(f.eigenValue2)) {
        add(Filled(_("Its eigenvalues are %s and %s, about %s and %s."),
                   {Short(f.eigenValue1), Short(f.eigenValue2), d1, d2}));
    } else {
        add(Filled(_("Its eigenvalues are %s and %s."),
                   {Short(f.eigenValue1), Short(f.eigenValue2)}));
    }
    // An empty text in fixedX means that there is no point to name. fixedY is not tested, so the
    // two must be filled together.
    if (!f.fixedX.decimal.empty()) {
        const TFactNumber &x = f.fixedX, &y = f.fixedY;
        const std::string exact = Filled(_("(%s, %s)"), {Short(x), Short(y)});
        if (Inexactly(x) || Inexactly(y))
            add(Filled(_("It keeps the point %s, about %s fixed."),
                       {exact, Filled(_("(%s, %s)"), {Decimal(x), Decimal(y)})}));
        else
            add(Filled(_("It keeps the point %s fixed."), {exact}));
    }
    if (const std::string kind = KindText(f); !kind.empty())
        add(Filled(f.keepsW ? _("It is %s.") : _("On x and y it is %s; w is not kept at 1."),
                   {kind}));
    return s;
}

// Drawn in the picture: Latin-1, which every language's words fit; no root sign, so "sqrt".
TOverlayWords OverlayWordsOf(const TMatrixFacts& f) {
    TOverlayWords words;
    if (!f.finite)
        words.determinant = _("det beyond the doubles");
    else if (f.det.decimal == "0")
        words.determinant = Filled(_("det = %s: every area becomes 0"), {Short(f.det)});
    else
        words.determinant =
            Filled(f.det.decimal[0] != '-' ? _("det = %s: areas \u00d7 %s, orientation kept")
                                           : _("det = %s: areas \u00d7 %s, orientation reversed"),
                   {Short(f.det), Short(Abs(f.det))});
    // Each label takes one sign of the pair, so eigenValue1 must be the one with the plus. Centre
    // 1, factor 1 and radicand 2 give "eigenvalue 1 + sqrt2 (2.41421)" and "eigenvalue 1 - sqrt2
    // (-0.414214)".
    if (f.realEigenvalues && f.eigenRoots.exact) {
        words.eigen1 =
            Filled(_("eigenvalue %s (%s)"),
                   {RootPair(f.eigenRoots, false, " + ", "sqrt"), Decimal(f.eigenValue1)});
        words.eigen2 =
            Filled(_("eigenvalue %s (%s)"),
                   {RootPair(f.eigenRoots, false, " - ", "sqrt"), Decimal(f.eigenValue2)});
    } else {
        words.eigen1 = Filled(_("eigenvalue %s"), {Short(f.eigenValue1)});
        words.eigen2 = Filled(_("eigenvalue %s"), {Short(f.eigenValue2)});
    }
    // A rotation and a scaling act about their point, so it is called their centre; for other
    // kinds it is just a point that stays.
    words.fixedPoint = f.kind == "rotation" || f.kind == "scaling" ? _("centre") : _("kept point");
    words.fixedLine = f.kind == "reflection" ? _("mirror: its points kept") : _("its points kept");
    words.everyDirection = _("every direction is kept");
    words.offPicture = _("(off the picture)");
    // The sign × takes two bytes in UTF-8 and one in Latin-1. Words added to TOverlayWords must be
    // listed here too, or they would reach the picture unconverted.
    for (std::string* w : {&words.determinant, &words.eigen1, &words.eigen2, &words.fixedPoint,
                           &words.fixedLine, &words.everyDirection, &words.offPicture})
        *w = Latin1Of(*w);
    return words;
}
