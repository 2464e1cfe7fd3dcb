#include "plot/MatrixFacts.h"

#include "numeric/BigFloat.h"

#include <cmath>

namespace {

constexpr mpfr_prec_t kPrecision = 128;
// Wide enough that a sum of two products of doubles is exact: the cases hang on such signs.
constexpr mpfr_prec_t kExact = 4400;
// How far from exact a turn's or a flip's entries may be and still be named one: cos 30 degrees
// typed as a double is not quite it.
constexpr double kNearly = 1e-12;

BigFloat Big(double v) {
    return BigFloat(v, kPrecision);
}

double Rounded(const BigFloat& v) {
    const double d = v.ToDouble();
    return d == 0 ? 0.0 : d; // never -0 in a fact
}

BigFloat Degrees(const BigFloat& radians) {
    return radians * 180.0 / big::Pi(radians.Precision());
}

// The direction of d with d A = lambda d (the map keeps points on lines of that direction), in
// degrees from 0 to 180; none where every direction is kept.
std::optional<double> KeptDirection(const TMatrix3& M, const BigFloat& lambda) {
    BigFloat x = lambda - Big(M[1][1]), y = Big(M[0][1]);
    if (x.IsZero() && y.IsZero()) {
        x = Big(M[1][0]);
        y = lambda - Big(M[0][0]);
    }
    if (x.IsZero() && y.IsZero()) return std::nullopt;
    double degrees = Rounded(Degrees(big::Atan2(y, x)));
    if (degrees < 0) degrees += 180;
    if (degrees >= 180) degrees -= 180;
    return degrees;
}

bool Near(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    return std::abs(a - b) <= kNearly * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

void NameTheKind(const TMatrix3& M, TMatrixFacts& f) {
    const double a = M[0][0], b = M[0][1], c = M[1][0], d = M[1][1], e = M[2][0], g = M[2][1];
    const bool unit = a == 1 && b == 0 && c == 0 && d == 1;
    if (unit) {
        f.kind = e == 0 && g == 0 ? "identity" : "translation";
        f.kindPoint = {e, g, 1};
        return;
    }
    const BigFloat norm = Big(a) * Big(a) + Big(b) * Big(b);
    const bool unitRows = Near(Rounded(norm), 1);
    if (unitRows && Near(a, d) && Near(b, -c) && f.fixedPoint) {
        f.kind = "rotation";
        f.kindAngleDegrees = Rounded(Degrees(big::Atan2(Big(b), Big(a))));
        f.kindPoint = *f.fixedPoint;
        return;
    }
    if (unitRows && Near(a, -d) && Near(b, c)) {
        // The mirror's direction u has u A = u; a translation across it moves the mirror by half.
        const double half = Rounded(Degrees(big::Atan2(Big(b), Big(a))) * 0.5);
        const BigFloat angle = big::Atan2(Big(b), Big(a)) * 0.5;
        BigFloat s(kPrecision), co(kPrecision);
        big::SinCos(angle, s, co);
        // Along the mirror the translation would glide: no reflection then.
        if (std::abs(Rounded(Big(e) * co + Big(g) * s)) > kNearly * std::max(1.0, std::hypot(e, g)))
            return;
        f.kind = "reflection";
        f.kindAngleDegrees = half < 0 ? half + 180 : half;
        f.kindPoint = {Rounded(Big(e) * 0.5), Rounded(Big(g) * 0.5), 1};
        return;
    }
    if (b == 0 && c == 0 && a > 0 && d > 0 && f.fixedPoint) {
        f.kind = "scaling";
        f.kindFactor = a;
        f.kindFactor2 = d;
        f.kindPoint = *f.fixedPoint;
        return;
    }
    if (a == 1 && d == 1 && e == 0 && g == 0 && (b == 0) != (c == 0)) {
        f.kind = "shear";
        f.kindAngleDegrees = c != 0 ? 0 : 90; // x moves by c y, or y moves by b x
        f.kindFactor = c != 0 ? c : b;
        return;
    }
    if (f.determinant == 0 && e == 0 && g == 0 && !(a == 0 && b == 0 && c == 0 && d == 0)) {
        // Onto a line when A A = A: every point of the line stays.
        const BigFloat A[2][2] = {{Big(a), Big(b)}, {Big(c), Big(d)}};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                if (!Near(Rounded(A[i][0] * A[0][j] + A[i][1] * A[1][j]), M[i][j])) return;
        const bool firstRow = a != 0 || b != 0;
        double degrees =
            Rounded(Degrees(firstRow ? big::Atan2(Big(b), Big(a)) : big::Atan2(Big(d), Big(c))));
        if (degrees < 0) degrees += 180;
        f.kind = "projection";
        f.kindAngleDegrees = degrees >= 180 ? degrees - 180 : degrees;
    }
}

} // namespace

TMatrixFacts FactsOf(const TMatrix3& M) {
    TMatrixFacts f;
    const BigFloat a(M[0][0], kExact), b(M[0][1], kExact), c(M[1][0], kExact), d(M[1][1], kExact);
    const BigFloat det = a * d - b * c;
    f.determinant = Rounded(det);

    // M's inverse: its adjugate over its determinant.
    const auto m = [&M](int j, int i) { return BigFloat(M[j][i], kExact); };
    const auto minor = [&m](int r0, int r1, int c0, int c1) {
        return m(r0, c0) * m(r1, c1) - m(r0, c1) * m(r1, c0);
    };
    const BigFloat det3 =
        m(0, 0) * minor(1, 2, 1, 2) - m(0, 1) * minor(1, 2, 0, 2) + m(0, 2) * minor(1, 2, 0, 1);
    f.keepsW = M[0][2] == 0 && M[1][2] == 0 && M[2][2] == 1;
    f.determinant3 = Rounded(det3);
    if (!det3.IsZero()) {
        TMatrix3 inverse;
        const int rows[3][2] = {{1, 2}, {0, 2}, {0, 1}};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // inverse[j][i] = cofactor(i, j) / det
                const BigFloat cof = minor(rows[i][0], rows[i][1], rows[j][0], rows[j][1]);
                const BigFloat entry =
                    big::WithPrecision(cof, kPrecision) / big::WithPrecision(det3, kPrecision);
                inverse[j][i] = Rounded((i + j) % 2 ? -entry : entry);
            }
        bool finite = true;
        for (const auto& row : inverse.M)
            for (double v : row)
                finite = finite && std::isfinite(v);
        if (finite) f.inverse = inverse;
    }

    // Eigenvalues: tau +- sqrt(tau^2 - delta), with tau^2 - delta = ((a - d) / 2)^2 + b c.
    const BigFloat tau = big::WithPrecision((a + d) * 0.5, kPrecision);
    const BigFloat h = (a - d) * 0.5;
    const BigFloat discriminant = h * h + b * c;
    if (discriminant.Sign() >= 0) {
        const BigFloat root = big::Sqrt(big::WithPrecision(discriminant, kPrecision));
        const BigFloat l1 = tau + root, l2 = tau - root;
        f.eigen1 = Rounded(l1);
        f.eigen2 = Rounded(l2);
        f.direction1 = KeptDirection(M, l1);
        if (!root.IsZero()) f.direction2 = KeptDirection(M, l2);
    } else {
        f.realEigenvalues = false;
        const BigFloat omega = big::Sqrt(big::WithPrecision(-discriminant, kPrecision));
        f.modulus = Rounded(big::Sqrt(big::WithPrecision(det, kPrecision)));
        f.angleDegrees = Rounded(Degrees(big::Atan2(omega, tau)));
        f.eigen1 = f.eigen2 = Rounded(tau);
    }

    // The fixed point q = q A + b: q (I - A) = b, where I - A is invertible.
    const BigFloat one(1.0, kExact);
    const BigFloat fixedDet = (one - a) * (one - d) - b * c;
    if (!fixedDet.IsZero()) {
        const BigFloat e(M[2][0], kExact), g(M[2][1], kExact);
        const BigFloat q0 = big::WithPrecision(e * (one - d) + c * g, kPrecision) /
                            big::WithPrecision(fixedDet, kPrecision);
        const BigFloat q1 = big::WithPrecision(g * (one - a) + b * e, kPrecision) /
                            big::WithPrecision(fixedDet, kPrecision);
        const TVector3 q{Rounded(q0), Rounded(q1), 1};
        if (std::isfinite(q.x) && std::isfinite(q.y)) f.fixedPoint = q;
    }
    NameTheKind(M, f);
    return f;
}
