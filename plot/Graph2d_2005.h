#pragma once
// The drawing window: a picture, a world window mapped onto it, and the plotting operations
// (segments, triangles, scaled axes, homogeneous transforms) that draw into it.
#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/StdCtrls.h"
#include "plot/Homogeneous.h"
#include "plot/PictureRecord.h"

#include <cstdint>

class TDraw2D : public TForm {
public:
    TDraw2D();

    TPanel* Panel1;
    TImage* Image1;
    double ScaleX = 0, ScaleY = 0, ShiftX = 0, ShiftY = 0;
    TVector3 A, B, C, A1, B1, C1;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    std::uint8_t Red = 0, Green = 0, Blue = 0;

    // What the picture shows, in words and numbers, for those who cannot see it.
    TPictureRecord Drawn;

    // Picture and mapping.
    void SetPictureSize(std::int32_t W, std::int32_t H);
    void ClearPicture(std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void SetWorldWindow(double XMin, double XMax, double YMin, double YMax);
    std::int32_t ScreenX(double x) const;
    std::int32_t ScreenY(double y) const;

    // Segments and triangles in world coordinates.
    void Segment(TVector3 P, TVector3 Q, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void HorizontalSegment(double x1, double x2, double y, std::uint8_t R, std::uint8_t G,
                           std::uint8_t B);
    void VerticalSegment(double y1, double y2, double x, std::uint8_t R, std::uint8_t G,
                         std::uint8_t B);
    void Triangle(TVector3 P1, TVector3 P2, TVector3 P3, std::uint8_t R, std::uint8_t G,
                  std::uint8_t B);

    // Scaled axes.
    void AxisX(double lo, double hi, double y, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void AxisY(double lo, double hi, double x, std::uint8_t R, std::uint8_t G, std::uint8_t B);

    // Homogeneous transforms; inputs are copies, so an output may alias an input.
    static void PointTimesMatrix(TVector3 v, TMatrix3 M, TVector3& r);
    void TransformTriangle(TVector3 P1, TVector3 P2, TVector3 P3, TMatrix3 M, TVector3& Q1,
                           TVector3& Q2, TVector3& Q3);
};

extern TDraw2D* Draw2D;
