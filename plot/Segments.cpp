// Segments and triangle outlines between world points, drawn with the caller's pen width.
#include "plot/Graph2d_2005.h"

#include "graphics/Canvas.h"

// Maps world points to pixels with ScreenX and ScreenY and joins them on the image's canvas. The
// horizontal, vertical and triangle calls all end in Segment, which sets the pen's colour and
// leaves its width alone. Of these only Triangle adds to Drawn, so a bare segment leaves no fact
// in the record.
void TDraw2D::Segment(TVector3 P, TVector3 Q, std::uint8_t red, std::uint8_t green,
                      std::uint8_t blue) {
    TCanvas* canvas = Image1->Canvas();
    canvas->Pen->Color = RGBColor(red, green, blue);
    const std::int32_t px = ScreenX(P.x);
    const std::int32_t py = ScreenY(P.y);
    canvas->MoveTo(px, py);
    const std::int32_t qx = ScreenX(Q.x);
    const std::int32_t qy = ScreenY(Q.y);
    canvas->LineTo(qx, qy);
}

void TDraw2D::HorizontalSegment(double x1, double x2, double y, std::uint8_t red,
                                std::uint8_t green, std::uint8_t blue) {
    Segment({x1, y, 0}, {x2, y, 0}, red, green, blue);
}

void TDraw2D::VerticalSegment(double y1, double y2, double x, std::uint8_t red, std::uint8_t green,
                              std::uint8_t blue) {
    Segment({x, y1, 0}, {x, y2, 0}, red, green, blue);
}

void TDraw2D::Triangle(TVector3 P1, TVector3 P2, TVector3 P3, std::uint8_t red, std::uint8_t green,
                       std::uint8_t blue) {
    Segment(P1, P2, red, green, blue);
    Segment(P2, P3, red, green, blue);
    Segment(P3, P1, red, green, blue);
    // Added after the three sides, so an exception thrown while drawing one leaves no triangle in
    // the record.
    Drawn.Add(TDrawnTriangle{P1, P2, P3, {red, green, blue}});
}
