// Row vector times matrix, in extended precision, each partial sum stored as a double.
#include "plot/Homogeneous.h"

#include "numeric/Extended.h"

void PointTimesMatrix(TVector3 v, TMatrix3 M, TVector3& r) {
    r = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i] = ext::Store(ext::Add(ext::Mul(v[j], M[j][i]), r[i]));
}
