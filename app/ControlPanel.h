#pragma once
// The control panel: start-up of the drawing window, the demonstration scene, and the exit.
#include "forms/Application.h"
#include "plot/Graph2d_2005.h"

class TControl_Panel : public TForm {
public:
    TControl_Panel();

    TButton* Button1;
    TButton* Button2;
    TStaticText* StaticText9;
    TStaticText* StaticText10;

    void SetDrawCaption(TObject* Sender);
    void Transformation(TObject* Sender);
    void Finish(TObject* Sender);
};

extern TControl_Panel* Control_Panel;
