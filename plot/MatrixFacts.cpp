#include "plot/MatrixFacts.h"

#include "numeric/BigFloat.h"
#include "numeric/BigRational.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using Q = BigRational;

constexpr mpfr_prec_t kPrecision = 128;
// Angles are read out to 6 digits and drawn: a double's worth and a little more is plenty, and
// an arctangent at 128 bits costs several times as much.
constexpr mpfr_prec_t kAngle = 53;
// How far from exact a turn's or a flip's entries may be and still be named one, where they are
// not fractions: cos 30 degrees as a double is not quite it.
constexpr double kNearly = 1e-12;
// Fractions longer than this are read out as decimals only.
constexpr std::size_t kMaxExactDigits = 12;

double Rounded(const BigFloat& v) {
    const double d = v.ToDouble();
    return d == 0 ? 0.0 : d; // never -0 in a fact
}

BigFloat Degrees(const BigFloat& radians) {
    return radians * 180.0 / big::Pi(radians.Precision());
}

bool BeyondDoubles(const BigFloat& v) {
    if (v.IsZero()) return false;
    const double d = v.ToDouble();
    return d == 0 || std::isinf(d);
}

// The decimal text read back as a fraction: whether it is v exactly.
bool DecimalIs(const std::string& decimal, const Q& v) {
    // A whole number written out whole, the most usual case, needs no fraction made.
    if (decimal.find_first_of(".e") == std::string::npos)
        return v.IsWhole() && v.Digits() <= decimal.size() && v.Text() == decimal;
    std::string digits;
    long exponent = 0;
    const auto e = decimal.find('e');
    if (e != std::string::npos) exponent = std::atol(decimal.c_str() + e + 1);
    const bool negative = decimal[0] == '-';
    for (std::size_t i = negative ? 1 : 0; i < std::min(e, decimal.size()); ++i) {
        if (decimal[i] == '.') {
            exponent -= long(std::min(e, decimal.size()) - i - 1);
            continue;
        }
        digits += decimal[i];
    }
    return Q::OfDecimal(digits, exponent, negative) == v;
}

TFactNumber NumberOf(const BigFloat& v) {
    TFactNumber n;
    // Rounded to a double's precision first (not its range): the 6 digits are then quick.
    n.decimal = big::ReadingText(v.Precision() <= 53 ? v : big::WithPrecision(v, 53));
    n.beyondDoubles = BeyondDoubles(v);
    return n;
}

TFactNumber NumberOf(const Q& v, bool exact) {
    if (v.IsWhole() && v.Digits() <= 6) {
        // A small whole number, as most of a typed matrix's facts are: its digits are it.
        TFactNumber n;
        n.decimal = v.Text();
        n.decimalIsExact = true;
        if (exact) n.exact = n.decimal;
        return n;
    }
    TFactNumber n = NumberOf(v.ToBigFloat(53));
    if (exact) {
        n.decimalIsExact = DecimalIs(n.decimal, v);
        if (v.Digits() <= kMaxExactDigits) n.exact = v.Text();
    }
    return n;
}

// The direction of d with d A = lambda d (the map keeps points on lines of that direction), in
// degrees from 0 to 180; none where every direction is kept.
std::optional<double> KeptDirection(const Q A[2][2], const BigFloat& lambda) {
    BigFloat x = lambda - A[1][1].ToBigFloat(kPrecision), y = A[0][1].ToBigFloat(kPrecision);
    if (x.IsZero() && y.IsZero()) {
        x = A[1][0].ToBigFloat(kPrecision);
        y = lambda - A[0][0].ToBigFloat(kPrecision);
    }
    if (x.IsZero() && y.IsZero()) return std::nullopt;
    if (y.IsZero()) return 0.0;
    if (x.IsZero()) return 90.0;
    // Only the directions' being there is drawn (the lines follow the eigenvalues), so their
    // angles come from the library's atan2, of x and y brought into the doubles' range, not from
    // MPFR's far dearer one.
    const long shift = -std::max(x.Exponent(), y.Exponent());
    mpfr_mul_2si(x.get(), x.get(), shift, MPFR_RNDN);
    mpfr_mul_2si(y.get(), y.get(), shift, MPFR_RNDN);
    double degrees = std::atan2(y.ToDouble(), x.ToDouble()) * (180 / 3.14159265358979323846);
    if (degrees < 0) degrees += 180;
    if (degrees >= 180) degrees -= 180;
    return degrees;
}

double DirectionDegrees(const Q& x, const Q& y) {
    double degrees = big::Atan2Degrees(y.ToBigFloat(kAngle), x.ToBigFloat(kAngle), kAngle);
    if (degrees < 0) degrees += 180;
    if (degrees >= 180) degrees -= 180;
    return degrees;
}

// A number in an equation: the fraction where exact and short, else the decimal.
std::string Coefficient(const Q& v, bool exact) {
    const TFactNumber n = NumberOf(v, exact);
    return n.decimalIsExact || n.exact.empty() ? n.decimal : n.exact;
}

// alpha x + beta y = gamma, as "y = 2x - 3" or "x = 1.5".
std::string LineText(const Q& alpha, const Q& beta, const Q& gamma, bool exact) {
    if (beta.IsZero()) return "x = " + Coefficient(gamma / alpha, exact);
    const Q m = -alpha / beta, k = gamma / beta;
    std::string s = "y = ";
    if (!m.IsZero()) {
        if (m == Q(1))
            s += "x";
        else if (m == Q(-1))
            s += "-x";
        else {
            const std::string c = Coefficient(m, exact);
            const auto slash = c.find('/');
            // 2/3 x written as a teacher does: 2x/3.
            s += slash == std::string::npos
                     ? c + "x"
                     : (c.compare(0, slash, "1") == 0    ? std::string()
                        : c.compare(0, slash, "-1") == 0 ? std::string("-")
                                                         : c.substr(0, slash)) +
                           "x" + c.substr(slash);
        }
        if (k.Sign() > 0) s += " + " + Coefficient(k, exact);
        if (k.Sign() < 0) s += " - " + Coefficient(-k, exact);
    } else {
        s += Coefficient(k, exact);
    }
    return s;
}

// The kind where A and b say it exactly.
void NameExactly(const Q A[2][2], const Q& e, const Q& g, TMatrixFacts& f) {
    const Q &a = A[0][0], &b = A[0][1], &c = A[1][0], &d = A[1][1];
    const Q one(1);
    const bool unit = a == one && b.IsZero() && c.IsZero() && d == one;
    if (unit) {
        f.kind = e.IsZero() && g.IsZero() ? "identity" : "translation";
        f.kindPoint = {e.ToDouble(), g.ToDouble(), 1};
        f.kindNumber1 = NumberOf(e, f.exact);
        f.kindNumber2 = NumberOf(g, f.exact);
        return;
    }
    if (a == d && b == -c && !b.IsZero() && f.fixedPoint) {
        // A turn, or a turn with a scaling by its modulus (a spiral): the angle is given below.
        f.kind = "rotation";
        f.kindPoint = *f.fixedPoint;
        f.kindFactor = a * a + b * b == one ? 1 : f.modulus;
        if (f.kindFactor != 1) f.kindNumber1 = f.modulusNumber;
        return;
    }
    const Q det = a * d - b * c;
    const Q fixedDet = (one - a) * (one - d) - b * c;
    if (fixedDet.IsZero()) {
        // 1 is an eigenvalue; the other is det. The map keeps a line of points where b is in the
        // image of I - A, that is where b (A - det I) = 0 (for a shear, det = 1: b (A - I) = 0).
        const Q& k = det;
        if (!(e * (a - k) + g * c).IsZero() || !(e * b + g * (d - k)).IsZero()) return;
        // The kept points: q (I - A) = b, one equation of its two columns that is not 0 = 0.
        const bool first = !(one - a).IsZero() || !c.IsZero();
        const Q alpha = first ? one - a : -b, beta = first ? -c : one - d, gamma = first ? e : g;
        f.kindLine = LineText(alpha, beta, gamma, f.exact);
        // Where the line crosses the x axis (upright) or the y axis.
        const Q crossing = beta.IsZero() ? gamma / alpha : gamma / beta;
        f.kindPoint = beta.IsZero() ? TVector3{crossing.ToDouble(), 0, 1}
                                    : TVector3{0, crossing.ToDouble(), 1};
        f.kindNumber2 = NumberOf(crossing, f.exact);
        // The line's direction v (v A = v) and where the points move, u (u A = k u).
        const auto eigenvector = [&](const Q& lambda, Q& x, Q& y) {
            x = c;
            y = lambda - a;
            if (x.IsZero() && y.IsZero()) {
                x = lambda - d;
                y = b;
            }
        };
        Q vx, vy;
        eigenvector(one, vx, vy);
        f.kindAngleDegrees = DirectionDegrees(vx, vy);
        if (k == one) {
            // A shear: N = A - I, and a point at distance h from the line moves along it by
            // factor h: factor = ((-vy, vx) N . v) / (v . v).
            const Q n0 = -vy * (a - one) + vx * c, n1 = -vy * b + vx * (d - one);
            const Q factor = (n0 * vx + n1 * vy) / (vx * vx + vy * vy);
            f.kind = "shear";
            f.shearAlongAxis = vy.IsZero() || vx.IsZero();
            if (vy.IsZero()) {
                f.kindAngleDegrees = 0; // x moves by c (y - y0)
                f.kindNumber1 = NumberOf(c, f.exact);
                f.kindFactor = c.ToDouble();
            } else if (vx.IsZero()) {
                f.kindAngleDegrees = 90; // y moves by b (x - x0)
                f.kindNumber1 = NumberOf(b, f.exact);
                f.kindFactor = b.ToDouble();
            } else {
                const Q size = factor.Sign() < 0 ? -factor : factor;
                f.kindNumber1 = NumberOf(size, f.exact);
                f.kindFactor = size.ToDouble();
            }
            return;
        }
        Q ux, uy;
        eigenvector(k, ux, uy);
        f.oblique = !(ux * vx + uy * vy).IsZero();
        f.kindDirectionDegrees = DirectionDegrees(ux, uy);
        f.kind = k == -one ? "reflection" : k.IsZero() ? "projection" : "stretch";
        f.kindFactor = k.ToDouble();
        f.kindNumber1 = NumberOf(k, f.exact);
        return;
    }
    if (b.IsZero() && c.IsZero() && f.fixedPoint && !det.IsZero()) {
        f.kind = "scaling";
        f.kindFactor = a.ToDouble();
        f.kindFactor2 = d.ToDouble();
        f.kindNumber1 = NumberOf(a, f.exact);
        f.kindNumber2 = NumberOf(d, f.exact);
        f.kindPoint = *f.fixedPoint;
    }
}

bool Near(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    return std::abs(a - b) <= kNearly * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

// A turn or a mirror whose entries are cosines and sines, not fractions: named within kNearly.
void NameNearly(const TMatrix3& M, TMatrixFacts& f) {
    const double a = M[0][0], b = M[0][1], c = M[1][0], d = M[1][1], e = M[2][0], g = M[2][1];
    const auto big = [](double v) { return BigFloat(v, kPrecision); };
    const BigFloat norm = big(a) * big(a) + big(b) * big(b);
    const bool unitRows = Near(Rounded(norm), 1);
    if (unitRows && Near(a, d) && Near(b, -c) && f.fixedPoint) {
        f.kind = "rotation";
        f.kindPoint = *f.fixedPoint;
        return;
    }
    if (unitRows && Near(a, -d) && Near(b, c)) {
        // The mirror's direction u has u A = u; a translation across it moves the mirror by half.
        const double half = Rounded(Degrees(big::Atan2(big(b), big(a))) * 0.5);
        const BigFloat angle = big::Atan2(big(b), big(a)) * 0.5;
        BigFloat s(kPrecision), co(kPrecision);
        big::SinCos(angle, s, co);
        // Along the mirror the translation would glide: no reflection then.
        if (std::abs(Rounded(big(e) * co + big(g) * s)) > kNearly * std::max(1.0, std::hypot(e, g)))
            return;
        f.kind = "reflection";
        // A line of kept points, not one: the rounded entries' lone fixed point is not one.
        f.fixedPoint.reset();
        f.fixedX = f.fixedY = TFactNumber();
        f.kindAngleDegrees = half < 0 ? half + 180 : half;
        f.kindPoint = {Rounded(big(e) * 0.5), Rounded(big(g) * 0.5), 1};
        f.kindFactor = -1;
        // The mirror through kindPoint at kindAngleDegrees, in decimals.
        const Q px = Q::OfDouble(f.kindPoint.x), py = Q::OfDouble(f.kindPoint.y);
        if (f.kindAngleDegrees == 90) {
            f.kindLine = "x = " + big::ReadingText(px.ToBigFloat(kPrecision));
        } else {
            const Q m = Q::OfDouble(std::tan(f.kindAngleDegrees * 3.14159265358979323846 / 180));
            f.kindLine = LineText(-m, Q(1), py - m * px, false);
        }
    }
}

// A rotation's angle, atan2(b, a) in degrees: exactly a whole number of tenths of a degree where
// a and b are that angle's correctly rounded cosine and sine.
void RotationAngle(const TMatrix3& M, TMatrixFacts& f) {
    const double degrees =
        big::Atan2Degrees(BigFloat(M[0][1], kAngle), BigFloat(M[0][0], kAngle), kAngle);
    const double tenths = std::round(degrees * 10) / 10;
    f.angleExact = big::CosDegrees(tenths) == M[0][0] && big::SinDegrees(tenths) == M[0][1];
    f.kindAngleDegrees = f.angleExact ? tenths : degrees;
    if (!f.realEigenvalues && f.angleExact) f.angleDegrees = std::abs(tenths);
}

TFactRoots RootsOf(const Q& centre, const Q& square) {
    TFactRoots r;
    r.exact = true;
    Q factor, radicand;
    square.SimplestRoot(factor, radicand);
    r.centre = centre.Text();
    r.factor = factor.Text();
    r.radicand = radicand.Text();
    if (radicand == Q(1)) {
        // A pair of fractions that are short decimals reads as them: 0.8 +- 0.6i.
        const TFactNumber c = NumberOf(centre, true), k = NumberOf(factor, true);
        if (c.decimalIsExact && k.decimalIsExact) {
            r.centre = c.decimal;
            r.factor = k.decimal;
        }
    }
    if (centre.Digits() > kMaxExactDigits || factor.Digits() > kMaxExactDigits ||
        radicand.Digits() > kMaxExactDigits)
        r.exact = false;
    return r;
}

} // namespace

TMatrixFacts FactsOf(const TMatrix3& M) {
    TMatrixFacts f;
    for (const auto& row : M.M)
        for (const double v : row)
            f.finite = f.finite && std::isfinite(v);
    if (!f.finite) {
        f.realEigenvalues = false; // nothing said to be kept
        return f;
    }
    // The entries as fractions: as meant where every one has such a reading, else as they are.
    Q m[3][3];
    f.exact = true;
    for (int j = 0; j < 3 && f.exact; ++j)
        for (int i = 0; i < 3 && f.exact; ++i) {
            std::optional<Q> meant = MeantRational(M[j][i]);
            if (meant)
                m[j][i] = std::move(*meant);
            else
                f.exact = false;
        }
    if (!f.exact)
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                m[j][i] = Q::OfDouble(M[j][i]);
    const Q A[2][2] = {{m[0][0], m[0][1]}, {m[1][0], m[1][1]}};
    const Q &a = A[0][0], &b = A[0][1], &c = A[1][0], &d = A[1][1];
    const Q &e = m[2][0], &g = m[2][1];
    const Q one(1);

    const Q det = a * d - b * c;
    f.det = NumberOf(det, f.exact);
    f.determinant = det.ToDouble();

    // M's inverse: its adjugate over its determinant.
    const auto minor = [&m](int r0, int r1, int c0, int c1) {
        return m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
    };
    const Q det3 =
        m[0][0] * minor(1, 2, 1, 2) - m[0][1] * minor(1, 2, 0, 2) + m[0][2] * minor(1, 2, 0, 1);
    f.keepsW = M[0][2] == 0 && M[1][2] == 0 && M[2][2] == 1;
    f.det3 = NumberOf(det3, f.exact);
    f.determinant3 = det3.ToDouble();
    if (!det3.IsZero()) {
        f.invertible = true;
        Q inv[3][3];
        if (f.keepsW) {
            // [A 0; t 1] has the inverse [A^-1 0; -t A^-1 1]: far fewer steps than the adjugate.
            inv[0][0] = d / det3;
            inv[0][1] = -b / det3;
            inv[1][0] = -c / det3;
            inv[1][1] = a / det3;
            inv[2][0] = -(m[2][0] * inv[0][0] + m[2][1] * inv[1][0]);
            inv[2][1] = -(m[2][0] * inv[0][1] + m[2][1] * inv[1][1]);
            inv[2][2] = Q(1);
        } else {
            const int rows[3][2] = {{1, 2}, {0, 2}, {0, 1}};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    // inverse[j][i] = cofactor(i, j) / det
                    const Q cof = minor(rows[i][0], rows[i][1], rows[j][0], rows[j][1]);
                    inv[j][i] = (i + j) % 2 ? -cof / det3 : cof / det3;
                }
        }
        TMatrix3 inverse;
        bool finite = true;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                f.inverseEntries[j][i] = NumberOf(inv[j][i], f.exact);
                inverse[j][i] = inv[j][i].ToDouble();
                finite = finite && std::isfinite(inverse[j][i]);
            }
        if (finite) f.inverse = inverse;
    }

    // Eigenvalues: tau +- sqrt(D), D = tau^2 - det = ((a - d) / 2)^2 + b c.
    const Q half = one / Q(2);
    const Q tau = (a + d) * half;
    const Q h = (a - d) * half;
    const Q discriminant = h * h + b * c;
    const BigFloat tauF = tau.ToBigFloat(kPrecision);
    if (discriminant.Sign() >= 0) {
        f.doubleEigenvalue = discriminant.IsZero();
        BigFloat l1 = tauF, l2 = tauF;
        std::optional<Q> rationalRoot = f.exact ? discriminant.SquareRoot() : std::nullopt;
        if (rationalRoot) {
            f.eigenValue1 = NumberOf(tau + *rationalRoot, true);
            f.eigenValue2 = NumberOf(tau - *rationalRoot, true);
            l1 = (tau + *rationalRoot).ToBigFloat(kPrecision);
            l2 = (tau - *rationalRoot).ToBigFloat(kPrecision);
        } else {
            // The larger in size without cancellation, the other as det over it: a small
            // eigenvalue beside a large one keeps its digits.
            const BigFloat root = big::Sqrt(discriminant.ToBigFloat(kPrecision));
            const BigFloat large = tau.Sign() < 0 ? tauF - root : tauF + root;
            const BigFloat small =
                large.IsZero() ? BigFloat(kPrecision) : det.ToBigFloat(kPrecision) / large;
            l1 = tau.Sign() < 0 ? small : large;
            l2 = tau.Sign() < 0 ? large : small;
            if (l1 < l2) std::swap(l1, l2);
            f.eigenValue1 = NumberOf(l1);
            f.eigenValue2 = NumberOf(l2);
            if (f.exact) f.eigenRoots = RootsOf(tau, discriminant);
        }
        f.eigen1 = Rounded(l1);
        f.eigen2 = Rounded(l2);
        f.direction1 = KeptDirection(A, l1);
        if (!f.doubleEigenvalue) f.direction2 = KeptDirection(A, l2);
    } else {
        f.realEigenvalues = false;
        const BigFloat omega = big::Sqrt((-discriminant).ToBigFloat(kPrecision));
        const BigFloat modulus = big::Sqrt(det.ToBigFloat(kPrecision));
        f.modulus = Rounded(modulus);
        f.modulusNumber = NumberOf(modulus);
        if (f.exact) {
            if (std::optional<Q> r = det.SquareRoot()) f.modulusNumber = NumberOf(*r, true);
            f.modulusRoot = RootsOf(Q(), det);
            f.eigenRoots = RootsOf(tau, -discriminant);
        }
        f.angleDegrees = big::Atan2Degrees(omega, tauF, kAngle);
        f.eigen1 = f.eigen2 = Rounded(tauF);
    }

    // The fixed point q = q A + b: q (I - A) = b, where I - A is invertible.
    const Q fixedDet = (one - a) * (one - d) - b * c;
    // Where the entries are rounded cosines and sines, a det(I - A) at their rounding's size is
    // that rounding's (a reflection's or a glide's 0 come out as 1e-17), and so is the far point
    // it gives: none is said then.
    double size = 1;
    for (const double v : {M[0][0], M[0][1], M[1][0], M[1][1]})
        size = std::max(size, std::abs(v));
    const bool reliable = f.exact || std::abs(fixedDet.ToDouble()) > kNearly * size * size;
    if (!fixedDet.IsZero() && reliable) {
        const Q q0 = (e * (one - d) + c * g) / fixedDet;
        const Q q1 = (g * (one - a) + b * e) / fixedDet;
        f.fixedX = NumberOf(q0, f.exact);
        f.fixedY = NumberOf(q1, f.exact);
        const TVector3 q{q0.ToDouble(), q1.ToDouble(), 1};
        if (std::isfinite(q.x) && std::isfinite(q.y)) f.fixedPoint = q;
    }
    NameExactly(A, e, g, f);
    if (f.kind.empty() && !f.exact) NameNearly(M, f);
    if (f.kind == "rotation") RotationAngle(M, f);
    return f;
}
