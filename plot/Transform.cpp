// The drawing window's transform: its arithmetic is Homogeneous.h's.
#include "plot/Graph2d_2005.h"

// Sends points through the free PointTimesMatrix, where the leading :: keeps the member from
// calling itself, and records a triangle's corners, matrix and images together.
void TDraw2D::PointTimesMatrix(TVector3 v, TMatrix3 M, TVector3& r) {
    ::PointTimesMatrix(v, M, r);
}

void TDraw2D::TransformTriangle(TVector3 P1, TVector3 P2, TVector3 P3, TMatrix3 M, TVector3& Q1,
                                TVector3& Q2, TVector3& Q3) {
    PointTimesMatrix(P1, M, Q1);
    PointTimesMatrix(P2, M, Q2);
    PointTimesMatrix(P3, M, Q3);
    Drawn.Add(TDrawnTransform{P1, P2, P3, M, Q1, Q2, Q3});
}
