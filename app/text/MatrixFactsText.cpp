#include "app/text/MatrixFactsText.h"

#include "app/scene/DoubleText.h"

#include <cmath>

namespace {

const char* const kRoot = "\u221a";

std::string N(double v) {
    return ReadableText(v);
}

// The number as short as it is exact: the fraction where the decimal is not it, else the decimal.
std::string Short(const TFactNumber& n) {
    return !n.exact.empty() && !n.decimalIsExact ? n.exact : n.decimal;
}

bool Inexactly(const TFactNumber& n) {
    return !n.exact.empty() && !n.decimalIsExact;
}

// Where a number is beyond the doubles' range, that said after it.
std::string Beyond(const TFactNumber& n) {
    if (!n.beyondDoubles) return {};
    return n.decimal.find("e-") != std::string::npos ? " (below the smallest double)"
                                                     : " (beyond the largest double)";
}

// "-2/3 (about -0.666667)", or the decimal alone where it is the number.
std::string WithDecimal(const TFactNumber& n) {
    return Inexactly(n) ? n.exact + " (about " + n.decimal + ")" : n.decimal;
}

TFactNumber Abs(TFactNumber n) {
    if (!n.decimal.empty() && n.decimal[0] == '-') n.decimal.erase(0, 1);
    if (!n.exact.empty() && n.exact[0] == '-') n.exact.erase(0, 1);
    return n;
}

std::string Point(const TVector3& p) {
    std::string s = "(";
    s += N(p.x);
    s += ", ";
    s += N(p.y);
    s += ')';
    return s;
}

std::string Point(const TFactNumber& x, const TFactNumber& y) {
    std::string s = "(";
    s += Short(x);
    s += ", ";
    s += Short(y);
    s += ')';
    if (Inexactly(x) || Inexactly(y)) s += ", about (" + x.decimal + ", " + y.decimal + ")";
    return s;
}

std::string Degrees(double d) {
    return N(d) + "\u00b0";
}

std::string Row(const TFactNumber* row, bool decimals) {
    std::string s = "(";
    for (int i = 0; i < 3; ++i) {
        if (i > 0) s += ", ";
        s += decimals ? row[i].decimal : Short(row[i]);
    }
    s += ')';
    return s;
}

// factor sqrt(radicand) with factor p/q: "√3", "2√3", "√5/2"; with i for a complex pair ("i",
// "2i", "i√3/2").
std::string RootTerm(const TFactRoots& r, bool imaginary, const char* root = kRoot) {
    const auto slash = r.factor.find('/');
    const std::string p = r.factor.substr(0, slash);
    const std::string q =
        slash == std::string::npos ? std::string() : std::string("/") + r.factor.substr(slash + 1);
    std::string s = p == "1" && (r.radicand != "1" || imaginary) ? "" : p;
    if (imaginary) s += "i";
    if (r.radicand != "1") s += root + r.radicand;
    return s + q;
}

// "±√3", "1 ± √2", "(1 ± √5)/2", "1 ± 2i".
// The pair, "±" between, or one of it, "+" or "-" ("-√3", "(5 + √33)/2"); with root the sign of a
// root.
std::string RootPair(const TFactRoots& r, bool imaginary, const char* between = " \u00b1 ",
                     const char* root = kRoot) {
    if (r.centre == "0") {
        std::string sign(between);
        sign = sign.substr(1, sign.size() - 2); // "±", "+" or "-", with no spaces
        if (sign == "+") sign.clear();
        return sign + RootTerm(r, imaginary, root);
    }
    const auto cs = r.centre.find('/'), fs = r.factor.find('/');
    if (cs != std::string::npos && fs != std::string::npos &&
        r.centre.substr(cs) == r.factor.substr(fs)) {
        TFactRoots whole = r;
        whole.factor = r.factor.substr(0, fs);
        return std::string("(") + r.centre.substr(0, cs) + between +
               RootTerm(whole, imaginary, root) + ")" + r.centre.substr(cs);
    }
    return r.centre + between + RootTerm(r, imaginary, root);
}

// "y + 1.5" for the coordinate y less where the line crosses (-1.5).
std::string Less(const char* coordinate, const TFactNumber& crossing) {
    const std::string c = Short(crossing);
    if (c == "0") return coordinate;
    return std::string(coordinate) + (c[0] == '-' ? " + " + c.substr(1) : " - " + c);
}

// The modulus of a complex pair: "√5 (about 2.23607)" where it is a root, else as a number.
std::string Modulus(const TMatrixFacts& f) {
    const TFactRoots& r = f.modulusRoot;
    if (r.exact && r.radicand != "1")
        return RootTerm(r, false) + " (about " + f.modulusNumber.decimal + ")";
    return WithDecimal(f.modulusNumber);
}

std::string Along(const TMatrixFacts& f) {
    return f.oblique ? ", along the direction at " + Degrees(f.kindDirectionDegrees) : "";
}

} // namespace

std::string KindText(const TMatrixFacts& f) {
    if (f.kind == "identity") return "the identity: every point stays where it is";
    if (f.kind == "translation")
        return "a translation by (" + Short(f.kindNumber1) + ", " + Short(f.kindNumber2) + ")";
    if (f.kind == "rotation") {
        const std::string turn = Degrees(f.kindAngleDegrees);
        if (f.kindFactor != 1)
            return "a scaling by " + Modulus(f) + " about " + Point(f.kindPoint) +
                   " with a rotation by " + turn;
        return "a rotation by " + turn + " about " + Point(f.kindPoint);
    }
    if (f.kind == "reflection")
        return std::string(f.oblique ? "an oblique" : "a") + " reflection in the line " +
               f.kindLine + (f.exact ? "" : " (at " + Degrees(f.kindAngleDegrees) + ")") + Along(f);
    if (f.kind == "projection")
        return std::string(f.oblique ? "an oblique" : "a") + " projection onto the line " +
               f.kindLine + Along(f);
    if (f.kind == "stretch")
        return "a stretch by " + Short(f.kindNumber1) + " from the line " + f.kindLine + Along(f);
    if (f.kind == "scaling") {
        const std::string x = Short(f.kindNumber1), y = Short(f.kindNumber2);
        const std::string by = x == y ? x : x + " along x and " + y + " along y";
        return "a scaling by " + by + " about " + Point(f.kindPoint);
    }
    if (f.kind == "shear") {
        const std::string k = Short(f.kindNumber1);
        if (!f.shearAlongAxis)
            return "a shear along the line " + f.kindLine + ": each point moves along it by " + k +
                   " times its distance from it";
        const bool alongX = f.kindAngleDegrees == 0;
        const std::string by = Less(alongX ? "y" : "x", f.kindNumber2);
        const std::string times = by.size() == 1 ? " " + by : " (" + by + ")";
        const std::string line =
            Short(f.kindNumber2) == "0" ? "" : ", keeping the line " + f.kindLine;
        return alongX ? "a shear along x" + line + ": x moves by " + k + times
                      : "a shear along y" + line + ": y moves by " + k + times;
    }
    return {};
}

std::string DescribeFacts(const TMatrixFacts& f) {
    if (!f.finite) return "An entry of M is beyond the doubles: its facts cannot be worked out.";
    std::string s = "Its determinant is " + WithDecimal(f.det) + Beyond(f.det) + ": ";
    if (f.det.decimal == "0")
        s += "every area becomes 0, the plane flattened onto a line or a point.";
    else
        s += "areas are multiplied by " + Short(Abs(f.det)) + " and orientation is " +
             (f.det.decimal[0] != '-' ? "kept." : "reversed.");
    // Where w does not stay 1, the 3 x 3 is another map than the picture's: said apart.
    if (!f.keepsW)
        s += " As a 3 \u00d7 3, with w, M's determinant is " + WithDecimal(f.det3) +
             Beyond(f.det3) + ".";
    if (f.invertible) {
        const auto& I = f.inverseEntries;
        s += std::string(f.keepsW ? " Its" : " M's") + " inverse has rows " + Row(I[0], false) +
             ", " + Row(I[1], false) + " and " + Row(I[2], false);
        bool inexactly = false;
        for (const auto& row : I)
            for (int i = 0; i < 3; ++i)
                inexactly = inexactly || Inexactly(row[i]);
        if (inexactly)
            s += ", about " + Row(I[0], true) + ", " + Row(I[1], true) + " and " + Row(I[2], true);
        s += ".";
    } else {
        s += f.keepsW ? " It has no inverse." : " M has no inverse.";
    }
    const std::string decimals = f.eigenValue1.decimal + " and " + f.eigenValue2.decimal;
    if (!f.realEigenvalues) {
        const std::string pair =
            f.eigenRoots.exact ? ", " + RootPair(f.eigenRoots, true) + "," : "";
        s += " Its eigenvalues are a complex pair" + pair + " of modulus " + Modulus(f) +
             " at \u00b1" + Degrees(f.angleDegrees) + ", so M turns every direction.";
    } else if (f.doubleEigenvalue) {
        s += " Its eigenvalue is " + WithDecimal(f.eigenValue1) + ", twice.";
    } else if (f.eigenRoots.exact) {
        s += " Its eigenvalues are " + RootPair(f.eigenRoots, false) + ", about " + decimals + ".";
    } else {
        s += " Its eigenvalues are " + Short(f.eigenValue1) + " and " + Short(f.eigenValue2);
        if (Inexactly(f.eigenValue1) || Inexactly(f.eigenValue2)) s += ", about " + decimals;
        s += ".";
    }
    if (!f.fixedX.decimal.empty())
        s += " It keeps the point " + Point(f.fixedX, f.fixedY) + " fixed.";
    if (const std::string kind = KindText(f); !kind.empty())
        s += f.keepsW ? " It is " + kind + "."
                      : " On x and y it is " + kind + "; w is not kept at 1.";
    return s;
}

TOverlayWords OverlayWordsOf(const TMatrixFacts& f) {
    TOverlayWords words;
    words.determinant = "det = " + Short(f.det) + ": ";
    if (!f.finite) {
        words.determinant = "det beyond the doubles";
    } else if (f.det.decimal == "0") {
        words.determinant += "every area becomes 0";
    } else {
        words.determinant += "areas \xD7 ";
        words.determinant += Short(Abs(f.det));
        words.determinant +=
            f.det.decimal[0] != '-' ? ", orientation kept" : ", orientation reversed";
    }
    words.eigen1 = "eigenvalue " + Short(f.eigenValue1);
    words.eigen2 = "eigenvalue " + Short(f.eigenValue2);
    if (f.realEigenvalues && f.eigenRoots.exact) {
        // The picture's glyphs are Latin-1, with no root sign: "sqrt" stands for it.
        words.eigen1 = "eigenvalue " + RootPair(f.eigenRoots, false, " + ", "sqrt") + " (" +
                       f.eigenValue1.decimal + ")";
        words.eigen2 = "eigenvalue " + RootPair(f.eigenRoots, false, " - ", "sqrt") + " (" +
                       f.eigenValue2.decimal + ")";
    }
    words.fixedPoint = f.kind == "rotation" || f.kind == "scaling" ? "centre" : "kept point";
    words.fixedLine = f.kind == "reflection" ? "mirror: its points kept" : "its points kept";
    words.everyDirection = "every direction is kept";
    words.offPicture = "(off the picture)";
    return words;
}
