#pragma once
// What M is, beyond what it does to three points: its determinant, its inverse, its eigenvalues,
// its fixed point and, where it has one, the name of its kind. The picture's map is p -> p A + b
// (A the upper-left 2 x 2, b the first two entries of the third row); the determinant, the
// eigenvalues, the fixed point and the kind are that map's, the inverse is M's own.
//
// Worked out with correctly rounded arithmetic (MPFR) and rounded once to doubles, so every target
// reads out the same facts; the cases (a zero determinant, a double eigenvalue) are decided
// exactly.
#include "plot/Homogeneous.h"

#include <optional>
#include <string>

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
    // "scaling", "shear", "projection"; "" otherwise. The numbers that go with it follow.
    std::string kind;
    double kindAngleDegrees = 0; // rotation: its angle (anticlockwise); reflection, projection:
                                 // the line's angle; shear: 0 along x, 90 along y
    double kindFactor = 0;       // shear: its factor; scaling: x's factor
    double kindFactor2 = 0;      // scaling: y's factor
    TVector3 kindPoint{0, 0, 1}; // translation: by; rotation, scaling: about; reflection: a point
                                 // of the line
};

TMatrixFacts FactsOf(const TMatrix3& M);
