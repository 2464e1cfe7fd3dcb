// The control panel as designed.
#include "app/ControlPanel.h"

TControl_Panel* Control_Panel = nullptr;

// Places the controls at fixed positions and ties each event to a member function through a
// lambda.
TControl_Panel::TControl_Panel() {
    SetBounds(14, 41, 205, 121);
    SetCaption("Control Panel");
    Font.Name = "MS Sans Serif";
    Font.Height = -10;
    Scaled = false;
    // Only registered here: the drawing window is made when OnCreate is called, not during
    // construction.
    OnCreate = [this](TObject* sender) { SetDrawCaption(sender); };

    Button1 = new TButton(this, this);
    Button1->SetBounds(7, 7, 78, 33);
    Button1->SetCaption("Draw");
    Button1->TabOrder = 0;
    Button1->OnClick = [this](TObject* sender) { Transformation(sender); };

    Button2 = new TButton(this, this);
    Button2->SetBounds(98, 7, 78, 33);
    Button2->SetCaption("Exit");
    Button2->TabOrder = 1;
    Button2->OnClick = [this](TObject* sender) { Finish(sender); };

    // The sign is a control of its own because its font differs from that of the text beside it;
    // it ends at 38 and the text starts at 40.
    StaticText9 = new TStaticText(this, this);
    StaticText9->SetBounds(27, 53, 11, 15);
    StaticText9->SetCaption("\u00A9");
    StaticText9->Font = {"Symbol", -9, TControlFont::TCharset::Symbol};
    StaticText9->TabOrder = 2;
    // Gives the lone sign a name in words.
    StaticText9->AccessibleName = "Copyright";

    StaticText10 = new TStaticText(this, this);
    StaticText10->SetBounds(40, 53, 74, 15);
    StaticText10->SetCaption("Graph2d 2005");
    StaticText10->Font = {"Small Fonts", -9, TControlFont::TCharset::EastEurope};
    StaticText10->TabOrder = 3;
}
