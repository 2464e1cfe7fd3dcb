// The drawing window as designed, before start-up sizes, places and captions it.
#include "plot/Graph2d_2005.h"

TDraw2D* Draw2D = nullptr;

TDraw2D::TDraw2D() {
    SetBounds(363, 99, 508, 527);
    SetCaption("2D - Curves");
    Color = clWhite;
    Font.Name = "MS Sans Serif";
    Font.Height = -10;
    Scaled = false;
    Panel1 = new TPanel(this, this);
    Panel1->SetBounds(0, 0, 500, 500);
    Image1 = new TImage(this, Panel1);
    Image1->SetBounds(0, 0, 500, 500);
    Image1->AutoSize = true;
    Image1->AccessibleName = "Picture";
}
