#pragma once
// A point of the plane in homogeneous coordinates.
struct TVector3 {
    double x = 0, y = 0, w = 0;
    double& operator[](int i) { return i == 0 ? x : i == 1 ? y : w; }
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : w; }
    bool operator==(const TVector3&) const = default;
};

// A 3 x 3 matrix stored row by row, applied to row vectors: v' = v . M.
struct TMatrix3 {
    double M[3][3] = {};
    double* operator[](int row) { return M[row]; }
    const double* operator[](int row) const { return M[row]; }
    bool operator==(const TMatrix3&) const = default;
};

// r = v . M, in extended precision, each partial sum stored as a double. Raises the faults of
// that arithmetic. r may be v.
void PointTimesMatrix(TVector3 v, TMatrix3 M, TVector3& r);
