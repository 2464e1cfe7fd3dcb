#include "app/scene/MotionPath.h"

#include "i18n/Translation.h"
#include "numeric/BigFloat.h"
#include "numeric/Extended.h"
#include "numeric/FloatFault.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

// The logarithm of the map, in closed form. With tau = tr A / 2, delta = det A and N = A - tau I,
// N^2 = (tau^2 - delta) I, so log A = alpha I + gamma K with K = N / (a scale) and K^2 = kappa I:
//   complex eigenvalues (kappa = -1): K = N / omega, gamma = atan2(omega, tau);
//   real ones, both positive (kappa = 1): K = N / mu, gamma = atanh(mu / tau);
//   a double one (kappa = 0): K = N / tau, gamma = 1;
//   A = -s I: K the quarter turn, gamma = pi.
// Any function f of log A is then f(alpha I + gamma K), a combination of I and K. A^t is
// exp(t log A); the translation after time t is b g(log A) with g(z) = (e^(t z) - 1) / (e^z - 1),
// the last row of exp(t log M) with no fixed point needed (so translations and shears work too).
struct TMotionPath::Logarithm {
    enum class Kind { Turning, Stretching, Shearing } kind;
    bool halfTurn = false; // A = -s I: the angle is pi, its sines taken exactly in units of pi
    mpfr_prec_t precision;
    BigFloat alpha, gamma;
    BigFloat K[2][2];
    BigFloat b0, b1;
    // Turning: e^z - 1 = U + i V for z = alpha + i gamma, and 1 / (U^2 + V^2).
    BigFloat U, V, inverseNorm;
    // Stretching: z1,2 = alpha +- gamma and e^z - 1 of each. Shearing: E1 = e^alpha - 1.
    BigFloat z1, z2, E1, E2;
    // Stretching with eigenvalues far apart: A's projections onto their eigenlines, so that
    // A^t = l1^t H1 + l2^t H2 loses nothing where one power dwarfs the other.
    bool farApart = false;
    BigFloat H1[2][2], H2[2][2];

    explicit Logarithm(mpfr_prec_t p)
        : precision(p), alpha(p),
          gamma(p), K{{BigFloat(p), BigFloat(p)}, {BigFloat(p), BigFloat(p)}}, b0(p), b1(p), U(p),
          V(p), inverseNorm(p), z1(p), z2(p), E1(p),
          E2(p), H1{{BigFloat(p), BigFloat(p)}, {BigFloat(p), BigFloat(p)}},
          H2{{BigFloat(p), BigFloat(p)}, {BigFloat(p), BigFloat(p)}} {}
};

namespace {

using Logarithm = TMotionPath::Logarithm;
using Kind = Logarithm::Kind;

constexpr mpfr_prec_t kPrecision = 128;
// Wide enough that a sum of two products of doubles is exact: its sign decides the case.
constexpr mpfr_prec_t kExact = 4400;
// Eigenvalues closer than this (relative) are taken as one: the difference is far below a double.
constexpr long kCloseExponent = -200;
// A logarithm this small is taken as 0 where it is a double eigenvalue.
constexpr long kTinyExponent = -300;

// The exact facts that decide the case, from A's entries.
struct Facts {
    BigFloat a, b, c, d;
    BigFloat tau;          // tr A / 2
    BigFloat delta;        // det A
    BigFloat discriminant; // tau^2 - delta = ((a - d) / 2)^2 + b c, its sign exact
    bool scalar;           // N = 0

    explicit Facts(const TMatrix3& M)
        : a(M[0][0], kExact), b(M[0][1], kExact), c(M[1][0], kExact), d(M[1][1], kExact),
          tau((a + d) * 0.5), delta(a * d - b * c), discriminant([&] {
              const BigFloat h = (a - d) * 0.5;
              return h * h + b * c;
          }()),
          scalar(M[0][1] == 0 && M[1][0] == 0 && M[0][0] == M[1][1]) {}
};

// Why A has no real principal logarithm, or "" where it has one.
std::string WhyNoLogarithm(const Facts& f) {
    if (f.delta.Sign() < 0)
        return _("a reflection cannot be reached by turning: the plane flips over through a line");
    if (f.delta.Sign() == 0)
        return _("a projection cannot be reached by turning: the plane is flattened onto a line or "
                 "a point");
    const int disc = f.discriminant.Sign();
    if (f.tau.Sign() < 0 && disc >= 0 && !(disc == 0 && f.scalar))
        return _("a map with negative eigenvalues cannot be reached by turning, unless it is a "
                 "turn by 180\u00b0");
    return {};
}

// log A at a working precision, or null where no real logarithm exists (why says why).
std::shared_ptr<Logarithm> LogarithmAt(const Facts& f, const TMatrix3& M, mpfr_prec_t p,
                                       std::string& why) {
    why = WhyNoLogarithm(f);
    if (!why.empty()) return nullptr;
    auto log = std::make_shared<Logarithm>(p);
    Logarithm& L = *log;
    const BigFloat tau = big::WithPrecision(f.tau, p);
    const BigFloat N[2][2] = {{big::WithPrecision((f.a - f.d) * 0.5, p), BigFloat(M[0][1], p)},
                              {BigFloat(M[1][0], p), big::WithPrecision((f.d - f.a) * 0.5, p)}};
    const auto setK = [&L, &N](const BigFloat& scale) {
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                L.K[i][j] = N[i][j] / scale;
    };
    const int disc = f.discriminant.Sign();
    const BigFloat scale =
        big::Sqrt(big::WithPrecision(disc < 0 ? -f.discriminant : f.discriminant, p));
    const bool close =
        disc != 0 && tau.Sign() > 0 && scale.Exponent() - tau.Exponent() < kCloseExponent;
    if ((disc == 0 || close) && tau.Sign() > 0) {
        L.kind = Kind::Shearing;
        L.alpha = big::Log(tau);
        if (L.alpha.IsZero() || L.alpha.Exponent() < kTinyExponent) L.alpha = BigFloat(p);
        L.gamma = BigFloat(1.0, p);
        setK(tau);
        if (!L.alpha.IsZero()) L.E1 = big::Expm1(L.alpha);
    } else if (disc == 0 && f.scalar) {
        // -s I: a turn by 180 degrees with a scaling, turned anticlockwise.
        L.kind = Kind::Turning;
        L.halfTurn = true;
        L.alpha = big::Log(-tau);
        L.gamma = big::Pi(p);
        L.K[0][0] = BigFloat(p);
        L.K[0][1] = BigFloat(1.0, p);
        L.K[1][0] = BigFloat(-1.0, p);
        L.K[1][1] = BigFloat(p);
    } else if (disc < 0) {
        L.kind = Kind::Turning;
        L.alpha = big::Log(big::WithPrecision(f.delta, p)) * 0.5;
        L.gamma = big::Atan2(scale, tau);
        setK(scale);
    } else if (tau.Sign() > 0) {
        L.kind = Kind::Stretching;
        const BigFloat ratio = scale / tau; // mu / tau, below 1
        if (ratio < BigFloat(0.5, p)) {
            // Eigenvalues near each other: atanh keeps their small difference exact.
            L.alpha = big::Log(big::WithPrecision(f.delta, p)) * 0.5;
            L.gamma = big::Atanh(ratio);
            L.z1 = L.alpha + L.gamma;
            L.z2 = L.alpha - L.gamma;
        } else {
            // Far apart (mu / tau may round to 1): from the logarithms of the eigenvalues, the
            // smaller one as delta over the larger, which loses nothing to cancellation.
            const BigFloat larger = tau + scale;
            const BigFloat smaller = big::WithPrecision(f.delta, p) / larger;
            L.z1 = big::Log(larger);
            L.z2 = big::Log(smaller);
            L.alpha = (L.z1 + L.z2) * 0.5;
            L.gamma = (L.z1 - L.z2) * 0.5;
            // H1 = (A - l2 I) / (l1 - l2), H2 = (l1 I - A) / (l1 - l2).
            L.farApart = true;
            const BigFloat gap = larger - smaller;
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j) {
                    const BigFloat a(M[i][j], p);
                    L.H1[i][j] = (i == j ? a - smaller : a) / gap;
                    L.H2[i][j] = (i == j ? larger - a : -a) / gap;
                }
        }
        setK(scale);
        L.E1 = big::Expm1(L.z1);
        L.E2 = big::Expm1(L.z2);
    } else {
        return nullptr; // WhyNoLogarithm has said why
    }
    if (L.kind == Kind::Turning) {
        // e^(alpha + i gamma) - 1, without losing the real part near 0: e^a cos g - 1 =
        // (e^a - 1) cos g - 2 sin^2(g / 2).
        const BigFloat E = big::Expm1(L.alpha);
        BigFloat s(p), c(p), s2(p), c2(p);
        if (L.halfTurn) {
            s = BigFloat(p);
            c = BigFloat(-1.0, p);
            s2 = BigFloat(1.0, p);
        } else {
            big::SinCos(L.gamma, s, c);
            big::SinCos(L.gamma * 0.5, s2, c2);
        }
        L.U = E * c - s2 * s2 * 2.0;
        L.V = big::Exp(L.alpha) * s;
        L.inverseNorm = BigFloat(1.0, p) / (L.U * L.U + L.V * L.V);
    }
    L.b0 = BigFloat(M[2][0], p);
    L.b1 = BigFloat(M[2][1], p);
    return log;
}

// How many more bits the frames lose to cancellation near the identity, for this logarithm.
long BitsLost(const Logarithm& L) {
    // A value that is not a finite, nonzero number has no exponent to speak of.
    for (const BigFloat* v : {&L.alpha, &L.gamma})
        if (!v->IsZero() && !mpfr_number_p(v->get())) return 0;
    if (L.gamma.IsZero()) return 0;
    switch (L.kind) {
    case Kind::Turning: {
        if (L.halfTurn) return 0;
        const long e =
            std::max(L.alpha.IsZero() ? LONG_MIN : L.alpha.Exponent(), L.gamma.Exponent());
        return 2 * std::max(0L, -e);
    }
    case Kind::Stretching:
        return std::max(0L, -L.gamma.Exponent());
    case Kind::Shearing:
        return L.alpha.IsZero() ? 0 : 2 * std::max(0L, -L.alpha.Exponent());
    }
    return 0;
}

double Rounded(const BigFloat& v) {
    const double d = v.ToDouble();
    if (!std::isfinite(d)) RaiseFloatFault(TFloatFaultKind::Overflow);
    return d == 0 ? 0.0 : d; // no -0 in a frame: the fields show it as it is
}

} // namespace

TMotionPath::TMotionPath(const TMatrix3& M) : M_(M) {
    const Facts facts(M);
    std::shared_ptr<Logarithm> log = LogarithmAt(facts, M, kPrecision, why_);
    if (log) {
        // The cases keep the loss below about 600 bits; the cap only bounds the work.
        if (const long lost = std::min(BitsLost(*log), 4096L); lost > 0)
            log = LogarithmAt(facts, M, kPrecision + mpfr_prec_t(lost), why_);
    }
    log_ = std::move(log);
}

std::string TMotionPath::WhyStraight(const TMatrix3& M) {
    return WhyNoLogarithm(Facts(M));
}

TMatrix3 TMotionPath::At(TMotionTime t) const {
    const Extended time = ext::Div(t.numerator, t.denominator);
    const double at = ext::Store(time);
    TMatrix3 R;
    for (int j = 0; j < 3; ++j)
        R[j][j] = 1;
    if (at == 0) return R;
    if (at == 1 && t.numerator == t.denominator) return M_;
    // The third column, and the whole matrix where the frames go straight.
    const Extended rest = ext::Sub(1.0, time);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (log_ && i < 2) continue;
            const double identity = i == j ? 1 : 0;
            R[j][i] = ext::Store(ext::Add(ext::Mul(rest, identity), ext::Mul(time, M_[j][i])));
        }
    if (!log_) return R;

    const Logarithm& L = *log_;
    const mpfr_prec_t p = L.precision;
    const BigFloat tt = BigFloat(t.numerator, p) / BigFloat(t.denominator, p);
    // A^t = P I + Q K, and the translation's factor g(log A) = Gr I + Gi K.
    BigFloat P(p), Q(p), Gr(p), Gi(p);
    BigFloat l1(p), l2(p), g1(p), g2(p); // far apart: each eigenvalue's power and factor
    switch (L.kind) {
    case Kind::Turning: {
        const BigFloat E = big::Expm1(tt * L.alpha);
        BigFloat s(p), c(p), s2(p), c2(p);
        if (L.halfTurn) {
            big::SinCosPi(tt, s, c); // exact where the turn is a quarter, say
            big::SinCosPi(tt * 0.5, s2, c2);
        } else {
            big::SinCos(tt * L.gamma, s, c);
            big::SinCos(tt * L.gamma * 0.5, s2, c2);
        }
        // e^(t alpha) itself, not E + 1: a tiny scaling's digits lie below E's.
        const BigFloat grow = big::Exp(tt * L.alpha);
        P = grow * c;
        Q = grow * s;
        // (e^(t z) - 1) / (e^z - 1), both complex.
        const BigFloat X = E * c - s2 * s2 * 2.0;
        const BigFloat& Y = Q;
        Gr = (X * L.U + Y * L.V) * L.inverseNorm;
        Gi = (Y * L.U - X * L.V) * L.inverseNorm;
        break;
    }
    case Kind::Stretching: {
        g1 = L.z1.IsZero() ? tt : big::Expm1(tt * L.z1) / L.E1;
        g2 = L.z2.IsZero() ? tt : big::Expm1(tt * L.z2) / L.E2;
        if (L.farApart) {
            l1 = big::Exp(tt * L.z1);
            l2 = big::Exp(tt * L.z2);
            break;
        }
        const BigFloat grow = big::Exp(tt * L.alpha);
        BigFloat sh(p), ch(p);
        big::SinhCosh(tt * L.gamma, sh, ch);
        P = grow * ch;
        Q = grow * sh;
        Gr = (g1 + g2) * 0.5;
        Gi = (g1 - g2) * 0.5;
        break;
    }
    case Kind::Shearing:
        if (L.alpha.IsZero()) {
            P = BigFloat(1.0, p);
            Q = tt;
            Gr = tt;
            Gi = tt * (tt + -1.0) * 0.5;
        } else {
            const BigFloat E = big::Expm1(tt * L.alpha);
            P = big::Exp(tt * L.alpha);
            Q = P * tt;
            Gr = E / L.E1;
            Gi = (tt * P * L.E1 - E * (L.E1 + 1.0)) / (L.E1 * L.E1);
        }
        break;
    }
    BigFloat A[2][2] = {{P + Q * L.K[0][0], Q * L.K[0][1]}, {Q * L.K[1][0], P + Q * L.K[1][1]}};
    BigFloat G[2][2] = {{Gr + Gi * L.K[0][0], Gi * L.K[0][1]},
                        {Gi * L.K[1][0], Gr + Gi * L.K[1][1]}};
    if (L.farApart) {
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                A[i][j] = l1 * L.H1[i][j] + l2 * L.H2[i][j];
                G[i][j] = g1 * L.H1[i][j] + g2 * L.H2[i][j];
            }
    }
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            R[j][i] = Rounded(A[j][i]);
    R[2][0] = Rounded(L.b0 * G[0][0] + L.b1 * G[1][0]);
    R[2][1] = Rounded(L.b0 * G[0][1] + L.b1 * G[1][1]);
    return R;
}
