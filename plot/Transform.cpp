// Row vector times matrix, in extended precision, each partial sum stored as a double.
#include "Graph2d_2005.h"

#include "Extended.h"

void TDraw2D::PointTimesMatrix(TVector3 v, TMatrix3 M, TVector3& r) {
    r = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i] = ext::Store(ext::Add(ext::Mul(v[j], M[j][i]), r[i]));
}

void TDraw2D::TransformTriangle(TVector3 P1, TVector3 P2, TVector3 P3, TMatrix3 M, TVector3& Q1,
                                TVector3& Q2, TVector3& Q3) {
    PointTimesMatrix(P1, M, Q1);
    PointTimesMatrix(P2, M, Q2);
    PointTimesMatrix(P3, M, Q3);
    Drawn.Add(TDrawnTransform{P1, P2, P3, M, Q1, Q2, Q3});
}
