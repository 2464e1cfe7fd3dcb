// The motion's frames as powers of M: turns turn about their centre, slides slide, and maps that
// no turning reaches go straight, with the reason.
#include "app/scene/MotionPath.h"
#include "app/scene/TransformMotion.h"

#include "app/text/SceneOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kHalf = 0.70710678118654752440;                                   // cos 45 degrees
constexpr double kCos22 = 0.92387953251128675613, kSin22 = 0.38268343236508977173; // 22.5 degrees

TMatrix3 Affine(double a, double b, double c, double d, double e, double f) {
    return {{{a, b, 0}, {c, d, 0}, {e, f, 1}}};
}

TMatrix3 Product(const TMatrix3& P, const TMatrix3& Q) {
    TMatrix3 R;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            long double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += (long double)P[j][k] * Q[k][i];
            R[j][i] = double(sum);
        }
    return R;
}

double Largest(const TMatrix3& M) {
    double m = 0;
    for (const auto& row : M.M)
        for (double v : row)
            m = std::max(m, std::abs(v));
    return m;
}

void ExpectNear(const TMatrix3& got, const TMatrix3& want, double tolerance) {
    const double scale = std::max(1.0, Largest(want));
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[j][i], want[j][i], tolerance * scale) << "entry " << j << ", " << i;
}

struct HalfFrame {
    const char* name;
    TMatrix3 M;
    TMatrix3 half;   // M(1/2)
    const char* why; // the start of WhyStraight, or nullptr where the frames turn
};

const HalfFrame kHalfFrames[] = {
    {"turn by 90 degrees", Affine(0, 1, -1, 0, 0, 0), Affine(kHalf, kHalf, -kHalf, kHalf, 0, 0),
     nullptr},
    {"turn by 180 degrees, anticlockwise", Affine(-1, 0, 0, -1, 0, 0), Affine(0, 1, -1, 0, 0, 0),
     nullptr},
    {"turn by -45 degrees", Affine(kHalf, -kHalf, kHalf, kHalf, 0, 0),
     Affine(kCos22, -kSin22, kSin22, kCos22, 0, 0), nullptr},
    // A at (0, 0) on its arc about (1, 1), a quarter of the way round.
    {"turn by 90 degrees about (1, 1)", Affine(0, 1, -1, 0, 2, 0),
     Affine(kHalf, kHalf, -kHalf, kHalf, 1, 1 - 2 * kHalf), nullptr},
    {"translation", Affine(1, 0, 0, 1, 3, -2), Affine(1, 0, 0, 1, 1.5, -1), nullptr},
    {"shear along x", Affine(1, 0, 2, 1, 0, 0), Affine(1, 0, 1, 1, 0, 0), nullptr},
    {"shear with a translation", Affine(1, 0, 2, 1, 0, 4), Affine(1, 0, 1, 1, -1, 2), nullptr},
    {"scaling by 4 about (1, 1)", Affine(4, 0, 0, 4, -3, -3), Affine(2, 0, 0, 2, -1, -1), nullptr},
    {"scaling by 4 and 9", Affine(4, 0, 0, 9, 0, 0), Affine(2, 0, 0, 3, 0, 0), nullptr},
    // Found by fuzzing: mu / tau rounds to 1, where atanh would be infinite.
    {"scaling by 1e12 and 1e122", Affine(1e12, 0, 0, 1e122, 0, 0), Affine(1e6, 0, 0, 1e61, 0, 0),
     nullptr},
    {"turn by 90 degrees with a scaling by 2", Affine(0, 2, -2, 0, 0, 0), Affine(1, 1, -1, 1, 0, 0),
     nullptr},
    {"turn by 180 degrees with a scaling by 4, about (1, 0)", Affine(-4, 0, 0, -4, 5, 0),
     Affine(0, 2, -2, 0, 1, -2), nullptr},
    // The rest go straight: (1 - t) I + t M.
    {"reflection in the x axis", Affine(1, 0, 0, -1, 0, 0), Affine(1, 0, 0, 0, 0, 0),
     "a reflection cannot be reached by turning: the plane flips over through a line"},
    {"reflection in y = x", Affine(0, 1, 1, 0, 0, 0), Affine(0.5, 0.5, 0.5, 0.5, 0, 0),
     "a reflection"},
    {"projection onto the x axis", Affine(1, 0, 0, 0, 0, 0), Affine(1, 0, 0, 0.5, 0, 0),
     "a projection"},
    {"the design's matrix",
     {{{-2, -1, 0}, {1, 2, 0}, {5, 6, 1}}},
     {{{-0.5, -0.5, 0}, {0.5, 1.5, 0}, {2.5, 3, 1}}},
     "a reflection"},
    {"two negative eigenvalues", Affine(-1, 0, 0, -2, 0, 0), Affine(0, 0, 0, -0.5, 0, 0),
     "a map with negative eigenvalues"},
    {"a shear turned over", Affine(-1, 0, 1, -1, 0, 0), Affine(0, 0, 0.5, 0, 0, 0),
     "a map with negative eigenvalues"},
};

TEST(MotionPath, HalfFramesOfTurnsSlidesAndFlips) {
    for (const HalfFrame& c : kHalfFrames) {
        SCOPED_TRACE(c.name);
        const TMotionPath path(c.M);
        ExpectNear(path.At({1, 2}), c.half, 4e-16);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(path.At({1, 2})[j][i], c.half[j][i],
                            1e-15 * std::max(1.0, std::abs(c.half[j][i])))
                    << "entry " << j << ", " << i;
        if (c.why) {
            EXPECT_FALSE(path.Turns());
            EXPECT_EQ(path.WhyStraight().rfind(c.why, 0), 0u) << path.WhyStraight();
            EXPECT_EQ(path.At({1, 2}), c.half); // straight frames are exact
        } else {
            EXPECT_TRUE(path.Turns());
            EXPECT_EQ(path.WhyStraight(), "");
            // The half frame, applied twice, is M.
            ExpectNear(Product(path.At({1, 2}), path.At({1, 2})), c.M, 1e-15);
        }
    }
}

TEST(MotionPath, BothEndsAreExactAndTheThirdColumnGoesStraight) {
    TMatrix3 identity;
    for (int i = 0; i < 3; ++i)
        identity[i][i] = 1;
    const TMatrix3 matrices[] = {
        {{{0.1, 1e300, -3}, {7, -0.0, 2}, {5e-300, 6, 1}}},
        {{{0.8, 0.6, 0.5}, {-0.6, 0.8, 0.25}, {1e-3, 7, 2}}}, // a turn, with a perspective column
        {{{-2, -1, 0}, {1, 2, 0}, {5, 6, 1}}},
    };
    for (const TMatrix3& M : matrices) {
        const TMotionPath path(M);
        EXPECT_EQ(path.At({0, 45}), identity);
        EXPECT_EQ(path.At({45, 45}), M);
        EXPECT_EQ(path.At({1, 1}), M);
        EXPECT_EQ(MatrixAtTime(M, {1, 1}), M);
    }
    const TMatrix3 quarter = TMotionPath(matrices[1]).At({1, 4});
    EXPECT_EQ(quarter[0][2], 0.125);
    EXPECT_EQ(quarter[1][2], 0.0625);
    EXPECT_EQ(quarter[2][2], 1.25);
}

// A turn about a point moves the triangle without changing its shape, every point on its arc.
TEST(MotionPath, EveryFrameOfATurnIsCongruentAndKeepsItsCentre) {
    const TVector3 corners[3] = {{0, 0, 1}, {4, 1, 1}, {1, 4, 1}};
    const auto side = [](TVector3 p, TVector3 q) { return std::hypot(p.x - q.x, p.y - q.y); };
    struct Turn {
        TMatrix3 M;
        TVector3 centre;
    } turns[] = {
        {Affine(0, 1, -1, 0, 2, 0), {1, 1, 1}},
        {Affine(-1, 0, 0, -1, 6, -2), {3, -1, 1}},
        {Affine(0.8, 0.6, -0.6, 0.8, 0, 0), {0, 0, 1}},
        {Affine(kHalf, -kHalf, kHalf, kHalf, 0, 0), {0, 0, 1}},
    };
    for (const Turn& turn : turns) {
        const TMotionPath path(turn.M);
        ASSERT_TRUE(path.Turns());
        for (int k = 0; k <= 45; ++k) {
            const TMatrix3 Mt = path.At({double(k), 45});
            TVector3 q[3], centre;
            for (int i = 0; i < 3; ++i)
                PointTimesMatrix(corners[i], Mt, q[i]);
            PointTimesMatrix(turn.centre, Mt, centre);
            EXPECT_NEAR(centre.x, turn.centre.x, 1e-14) << "frame " << k;
            EXPECT_NEAR(centre.y, turn.centre.y, 1e-14) << "frame " << k;
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(side(q[i], q[(i + 1) % 3]), side(corners[i], corners[(i + 1) % 3]),
                            1e-13)
                    << "frame " << k << ", side " << i;
                EXPECT_NEAR(side(q[i], turn.centre), side(corners[i], turn.centre), 1e-13)
                    << "frame " << k << ", corner " << i;
            }
        }
    }
}

// Near the identity the formulas cancel; the frames must still be M's powers.
TEST(MotionPath, MapsCloseToTheIdentityOrToADoubleEigenvalueKeepTheirPowers) {
    const TMatrix3 matrices[] = {
        Affine(1 + 1e-12, 1e-13, 0, 1 - 1e-12, 1e-9, 2), // eigenvalues a hair apart
        Affine(std::cos(1e-9), std::sin(1e-9), -std::sin(1e-9), std::cos(1e-9), 5, 0),
        Affine(1, 0, 3e-300, 1, 7, 1e-300),
        Affine(2, 1e-30, 0, 2, 1, 1), // a double eigenvalue with a sliver of shear
        Affine(1e150, 1e150, -1e150, 1e150, 1e300, 0),
        Affine(1e12, 5, 0, 1e122, 3, 4), // eigenvalues far apart, with a shear
    };
    for (const TMatrix3& M : matrices) {
        SCOPED_TRACE(M[0][0]);
        const TMotionPath path(M);
        ASSERT_TRUE(path.Turns());
        const TMatrix3 half = path.At({1, 2});
        for (const auto& row : half.M)
            for (double v : row)
                ASSERT_TRUE(std::isfinite(v));
        ExpectNear(Product(half, half), M, 1e-14);
    }
}

TEST(MotionWindow, WithFitEveryFrameOfATurnIsInsideIt) {
    TScene scene = DesignScene();
    scene.fit = true;
    std::vector<TScene> scenes;
    for (const TMatrix3& M :
         {Affine(0, 1, -1, 0, 2, 0), Affine(-1, 0, 0, -1, 20, 0), Affine(0, 0.5, -0.5, 0, 0, 0)}) {
        scene.matrix = M;
        scenes.push_back(scene);
    }
    // Steps: the triangle passes through each step's image, and turns within a step.
    for (const char* steps : {"translate -1 -1; rotate 90; translate 1 1",
                              "rotate 180 about 10 0; scale 0.5; translate 0 30"}) {
        ASSERT_EQ(ReadSceneArguments({"--steps", steps, "--fit"}, scene), "");
        scenes.push_back(scene);
    }
    for (const TScene& s : scenes) {
        const TSceneMotion motion(s);
        const TWorldWindow w = MotionWindow(s, motion);
        // One scale across and down: a turning triangle keeps its shape in pixels too.
        EXPECT_NEAR(w.xmax - w.xmin, w.ymax - w.ymin, 1e-12 * (w.xmax - w.xmin));
        for (int k = 0; k <= 1000; ++k) {
            const TMatrix3 Mt = motion.At({double(k), 1000});
            for (const TVector3& p : {s.A, s.B, s.C}) {
                TVector3 q;
                PointTimesMatrix(p, Mt, q);
                ASSERT_TRUE(q.x >= w.xmin && q.x <= w.xmax && q.y >= w.ymin && q.y <= w.ymax)
                    << "frame " << k << " of 1000 at (" << q.x << ", " << q.y << ")";
            }
        }
    }
    scene = DesignScene();
    scene.fit = true;
    // A turn by 180 degrees about (10, 0), anticlockwise, swings the triangle far below both of
    // its ends, and below the still picture's window.
    scene.matrix = Affine(-1, 0, 0, -1, 20, 0);
    EXPECT_LT(MotionWindow(scene, TSceneMotion(scene)).ymin, SceneWindow(scene).ymin - 2);
    // Frames that go straight keep the fit of the two triangles, as a still picture has it.
    scene.matrix = DemoMatrix();
    EXPECT_EQ(MotionWindow(scene, TSceneMotion(scene)), SceneWindow(scene));
}

} // namespace

TEST(StepsMotion, EachStepMovesInTurnAndEndsOnTheProductSoFar) {
    TScene scene = DesignScene();
    ASSERT_EQ(ReadSceneArguments({"--steps", "translate -1 -1; rotate 90; translate 1 1"}, scene),
              "");
    const TSceneMotion motion(scene);
    EXPECT_EQ(motion.Frames(), 3 * kMotionStepsPerStep);
    EXPECT_EQ(motion.WhyStraight(), "");
    const TMatrix3 I = Affine(1, 0, 0, 1, 0, 0);
    EXPECT_EQ(motion.At({0, 3}), I);
    EXPECT_EQ(motion.At({1, 3}), Affine(1, 0, 0, 1, -1, -1));
    EXPECT_EQ(motion.At({1, 6}), Affine(1, 0, 0, 1, -0.5, -0.5)); // half the first step
    EXPECT_EQ(motion.At({2, 3}), Affine(0, 1, -1, 0, 1, -1));
    EXPECT_EQ(motion.At({3, 3}), scene.matrix);
    // Half way through the turn, A (0, 0), moved to (-1, -1), has turned by 45 degrees.
    const TMatrix3 half = motion.At({1, 2});
    EXPECT_NEAR(half[2][0], 0, 1e-15);
    EXPECT_NEAR(half[2][1], -std::sqrt(2.0), 1e-15);
    // Fields typed over the steps make a matrix of its own, which moves as one.
    scene.matrix[2][0] = 3;
    EXPECT_EQ(TSceneMotion(scene).Frames(), kMotionSteps);
}
