#include "app/text/MatrixFactsText.h"

#include "app/scene/DoubleText.h"

#include <cmath>

namespace {

std::string N(double v) {
    return ReadableText(v);
}

std::string Point(const TVector3& p) {
    std::string s = "(";
    s += N(p.x);
    s += ", ";
    s += N(p.y);
    s += ')';
    return s;
}

std::string Degrees(double d) {
    return N(d) + "\u00b0";
}

std::string Row(const double* row) {
    std::string s = "(";
    for (int i = 0; i < 3; ++i) {
        if (i > 0) s += ", ";
        s += N(row[i]);
    }
    s += ')';
    return s;
}

} // namespace

std::string KindText(const TMatrixFacts& f) {
    if (f.kind == "identity") return "the identity: every point stays where it is";
    if (f.kind == "translation") return "a translation by " + Point(f.kindPoint);
    if (f.kind == "rotation")
        return "a rotation by " + Degrees(f.kindAngleDegrees) + " about " + Point(f.kindPoint);
    if (f.kind == "reflection")
        return "a reflection in the line through " + Point(f.kindPoint) + " at " +
               Degrees(f.kindAngleDegrees);
    if (f.kind == "scaling") {
        const std::string by = f.kindFactor == f.kindFactor2 ? N(f.kindFactor)
                                                             : N(f.kindFactor) + " along x and " +
                                                                   N(f.kindFactor2) + " along y";
        return "a scaling by " + by + " about " + Point(f.kindPoint);
    }
    if (f.kind == "shear")
        return f.kindAngleDegrees == 0 ? "a shear along x: x moves by " + N(f.kindFactor) + " y"
                                       : "a shear along y: y moves by " + N(f.kindFactor) + " x";
    if (f.kind == "projection")
        return "a projection onto the line through the origin at " + Degrees(f.kindAngleDegrees);
    return {};
}

std::string DescribeFacts(const TMatrixFacts& f) {
    std::string s = "Its determinant is " + N(f.determinant) + ": ";
    if (f.determinant == 0)
        s += "every area becomes 0, the plane flattened onto a line or a point.";
    else
        s += "areas are multiplied by " + N(std::abs(f.determinant)) + " and orientation is " +
             (f.determinant > 0 ? "kept." : "reversed.");
    // Where w does not stay 1, the 3 x 3 is another map than the picture's: said apart.
    if (!f.keepsW) s += " As a 3 \u00d7 3, with w, M's determinant is " + N(f.determinant3) + ".";
    if (f.inverse) {
        const TMatrix3& I = *f.inverse;
        s += std::string(f.keepsW ? " Its" : " M's") + " inverse has rows " + Row(I[0]) + ", " +
             Row(I[1]) + " and " + Row(I[2]) + ".";
    } else {
        s += f.keepsW ? " It has no inverse." : " M has no inverse.";
    }
    if (!f.realEigenvalues)
        s += " Its eigenvalues are a complex pair of modulus " + N(f.modulus) + " at \u00b1" +
             Degrees(f.angleDegrees) + ", so M turns every direction.";
    else if (f.eigen1 == f.eigen2)
        s += " Its eigenvalue is " + N(f.eigen1) + ", twice.";
    else
        s += " Its eigenvalues are " + N(f.eigen1) + " and " + N(f.eigen2) + ".";
    if (f.fixedPoint) s += " It keeps the point " + Point(*f.fixedPoint) + " fixed.";
    if (const std::string kind = KindText(f); !kind.empty())
        s += f.keepsW ? " It is " + kind + "."
                      : " On x and y it is " + kind + "; w is not kept at 1.";
    return s;
}

TOverlayWords OverlayWordsOf(const TMatrixFacts& f) {
    TOverlayWords words;
    words.determinant = "det = " + N(f.determinant) + ": ";
    if (f.determinant == 0) {
        words.determinant += "every area becomes 0";
    } else {
        words.determinant += "areas \xD7 ";
        words.determinant += N(std::abs(f.determinant));
        words.determinant += f.determinant > 0 ? ", orientation kept" : ", orientation reversed";
    }
    words.eigen1 = "eigenvalue " + N(f.eigen1);
    words.eigen2 = "eigenvalue " + N(f.eigen2);
    words.fixedPoint = f.kind == "rotation" || f.kind == "scaling" ? "centre" : "kept point";
    words.fixedLine = f.kind == "reflection" ? "mirror: its points kept" : "its points kept";
    words.everyDirection = "every direction is kept";
    words.offPicture = "(off the picture)";
    return words;
}
