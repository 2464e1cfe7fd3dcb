#include "ControlPanel.h"

#include "Canvas.h"
#include "PictureDescription.h"

TMatrix3 DemoMatrix() {
    TMatrix3 M;
    const double rows[3][3] = {{-2, -1, 0}, {1, 2, 0}, {5, 6, 1}};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            M[j][i] = rows[j][i];
    return M;
}

void TControl_Panel::SetDrawCaption(TObject*) {
    TApplication::Current().CreateForm(Draw2D);
    Draw2D->SetClientWidth(500);
    Draw2D->SetClientHeight(500);
    Draw2D->SetPictureSize(500, 500);
    Draw2D->ClearPicture(255, 255, 255);
    Draw2D->SetTop(40);
    Draw2D->SetLeft(220);
    Draw2D->SetCaption("Linear Transform");
    Draw2D->SetVisible(true);
}

void TControl_Panel::Transformation(TObject*) {
    TDraw2D& d = *Draw2D;
    d.A = {0, 0, 1};
    d.B = {4, 1, 1};
    d.C = {1, 4, 1};
    d.XMin = -2;
    d.XMax = 9;
    d.YMin = -1;
    d.YMax = 13;
    d.SetWorldWindow(d.XMin, d.XMax, d.YMin, d.YMax);
    d.Red = 255;
    d.Green = 0;
    d.Blue = 0;
    d.AxisX(d.XMin, d.XMax, 0, d.Red, d.Green, d.Blue);
    d.AxisY(d.YMin, d.YMax, 0, d.Red, d.Green, d.Blue);
    d.Red = 0;
    d.Green = 160;
    d.Blue = 160;
    d.Image1->Canvas()->Pen->Width = 2;
    d.Triangle(d.A, d.B, d.C, d.Red, d.Green, d.Blue);
    const TMatrix3 M = DemoMatrix();
    d.TransformTriangle(d.A, d.B, d.C, M, d.A1, d.B1, d.C1);
    d.Red = 160;
    d.Green = 0;
    d.Blue = 160;
    d.Triangle(d.A1, d.B1, d.C1, d.Red, d.Green, d.Blue);
}

void TControl_Panel::Finish(TObject*) {
    Draw2D->SetVisible(false);
    Halt(0);
}

void StartLinearTransform(TApplication& app) {
    app.Initialize();
    app.CreateForm(Control_Panel);
    if (Draw2D) Draw2D->Image1->Describe = [] { return Draw2D ? DescribePicture(*Draw2D) : ""; };
}

int RunLinearTransform(TApplication& app) {
    StartLinearTransform(app);
    app.Run();
    return app.ExitCode();
}
