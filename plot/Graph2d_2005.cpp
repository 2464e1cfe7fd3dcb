// The picture and the world-to-pixel mapping.
#include "plot/Graph2d_2005.h"

#include "graphics/Canvas.h"
#include "numeric/Extended.h"

void TDraw2D::SetPictureSize(std::int32_t W, std::int32_t H) {
    // The bitmap goes first: if it cannot be had, nothing else has changed.
    TBitmap* bitmap = Image1->Picture->Bitmap();
    bitmap->SetPixelFormat(TPixelFormat::pf24bit);
    bitmap->SetSize(W, H);
    Panel1->SetAlign(TAlign::alNone);
    Panel1->SetBounds(Panel1->Left(), Panel1->Top(), W, H);
    Image1->SetAlign(TAlign::alNone);
    Image1->SetBounds(Image1->Left(), Image1->Top(), W, H);
    SetVisible(true);
}

void TDraw2D::ClearPicture(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const TColor colour = RGBColor(red, green, blue);
    TCanvas* canvas = Image1->Canvas();
    canvas->Pen->Color = colour;
    canvas->Brush->Color = colour;
    canvas->Rectangle(0, 0, Image1->Width(), Image1->Height());
    Drawn.Clear({red, green, blue});
}

void TDraw2D::SetWorldWindow(double xmin, double xmax, double ymin, double ymax) {
    const Extended W = Image1->Width();
    const Extended H = Image1->Height();
    ScaleX = ext::Store(ext::Div(W, ext::Sub(xmax, xmin)));
    ScaleY = ext::Store(ext::Div(H, ext::Sub(ymax, ymin)));
    ShiftX = ext::Store(ext::Mul(ext::Neg(xmin), ScaleX));
    ShiftY = ext::Store(ext::Mul(ymax, ScaleY));
    Drawn.Add(TDrawnWindow{xmin, xmax, ymin, ymax, Image1->Width(), Image1->Height()});
    // The words a press writes keep clear of what this press writes, not of what it paints over.
    Drawn.axisWords.clear();
}

std::int32_t TDraw2D::ScreenX(double x) const {
    return ext::RoundToInt32(ext::Add(ext::Mul(ScaleX, x), ShiftX));
}

std::int32_t TDraw2D::ScreenY(double y) const {
    return ext::RoundToInt32(ext::Sub(ShiftY, ext::Mul(ScaleY, y)));
}
