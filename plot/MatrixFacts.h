#pragma once
// What M is, beyond what it does to three points: its determinant, its inverse, its eigenvalues,
// its fixed point and, where it has one, the name of its kind. The picture's map is p -> p A + b
// (A the upper-left 2 x 2, b the first two entries of the third row); the determinant, the
// eigenvalues, the fixed point and the kind are that map's, the inverse is M's own.
//
// Worked out exactly, on fractions: each entry as the fraction it was most likely typed as where
// every entry has one (MeantRational: 0.1 is 1/10), otherwise as the fraction the double is. So
// the cases (a zero determinant, a double eigenvalue, a line of kept points) are decided exactly,
// nothing is lost beyond the doubles' range, and the roots are taken with MPFR (whose exponents
// reach far past the doubles') and rounded once: every target reads out the same facts.
#include "plot/Homogeneous.h"

#include <optional>
#include <string>

// A number of the facts as it is read out.
struct TFactNumber {
    std::string decimal; // at most 6 significant digits, at any exponent ("-0.666667", "1e-400")
    // Where M's entries are fractions: the number in lowest terms ("-2/3", "10"), "" where it
    // would be longer than 12 digits; and whether the decimal is the number exactly.
    std::string exact;
    bool decimalIsExact = false;
    // Nonzero and smaller than the smallest double, or larger than the largest.
    bool beyondDoubles = false;
};

// centre +- factor sqrt(radicand) (times i for a complex pair), exactly, where M's entries are
// fractions: radicand square-free, "1" where the root is a fraction.
struct TFactRoots {
    bool exact = false;
    std::string centre, factor, radicand;
};

struct TMatrixFacts {
    double determinant = 0; // of A: the factor areas are multiplied by, its sign the orientation
    std::optional<TMatrix3> inverse; // of M, where it has one
    // Whether M's third column is 0, 0, 1, so that w stays 1; where not, M's own determinant,
    // the 3 x 3's, which can differ from A's.
    bool keepsW = true;
    double determinant3 = 0;

    bool realEigenvalues = true;
    // Real: the two eigenvalues of A, larger first (equal where it is a double one). Complex:
    // the pair modulus * e^(+-i angle), the angle in degrees, from 0 to 180.
    double eigen1 = 0, eigen2 = 0;
    double modulus = 0, angleDegrees = 0;
    // Where A has real eigenvalues: each one's direction, in degrees from the x axis (0 to 180).
    // A double eigenvalue of a scaling has every direction; then no direction is given.
    std::optional<double> direction1, direction2;

    std::optional<TVector3> fixedPoint; // the one point the map keeps (w = 1), where there is one

    // The kind, where it has a name: "identity", "translation", "rotation", "reflection",
    // "scaling", "stretch", "shear", "projection"; "" otherwise. The numbers that go with it
    // follow.
    std::string kind;
    double kindAngleDegrees = 0; // rotation: its angle (anticlockwise); reflection, projection:
                                 // the line's angle; shear: 0 along x, 90 along y, else the line's
    double kindFactor = 0;       // shear: its factor; scaling: x's factor; stretch: its factor
    double kindFactor2 = 0;      // scaling: y's factor
    TVector3 kindPoint{0, 0, 1}; // translation: by; rotation, scaling: about; reflection: a point
                                 // of the line

    // The same facts as read out: exact where M's entries are fractions (exact), and at every
    // magnitude. None where an entry is not a finite number (finite false).
    bool finite = true;
    bool exact = false;
    TFactNumber det, det3;
    bool invertible = false; // M's 3 x 3 determinant is not 0 (inverse may still be beyond the
                             // doubles)
    TFactNumber inverseEntries[3][3];
    bool doubleEigenvalue = false; // exactly
    TFactNumber eigenValue1, eigenValue2, modulusNumber;
    TFactRoots eigenRoots;   // real: the two eigenvalues; complex: the pair, with i
    TFactRoots modulusRoot;  // complex: the modulus, sqrt(det), as a root (centre 0)
    bool angleExact = false; // the rotation's angle (and the pair's) is a whole number of tenths
                             // of a degree, the entries its correctly rounded cosine and sine
    TFactNumber fixedX, fixedY;
    // The kind's numbers as read out: translation: by; scaling: the factors; stretch, shear: the
    // factor.
    TFactNumber kindNumber1, kindNumber2;
    // reflection, projection, stretch, shear: the line of kept points ("y = x - 2", "x = 3");
    // and where the points move along another direction than across it (oblique), that
    // direction in degrees from the x axis.
    std::string kindLine;
    bool oblique = false;
    double kindDirectionDegrees = 0;
    bool shearAlongAxis = false; // the line is level (x moves) or upright (y moves)
};

TMatrixFacts FactsOf(const TMatrix3& M);
