/*
 * Sets up the drawing window at start-up, draws the current scene on demand, and ends the program.
 */
#include "app/ControlPanel.h"

#include "app/ScenePicture.h"
#include "app/scene/CurrentScene.h"

void TControl_Panel::SetDrawCaption(TObject*) {
    // Comes first: the lines below and Finish use Draw2D.
    TApplication::Current().CreateForm(Draw2D);
    Draw2D->SetClientWidth(500);
    Draw2D->SetClientHeight(500);
    Draw2D->SetPictureSize(500, 500);
    ClearPictureAtStart();
    Draw2D->SetTop(40);
    Draw2D->SetLeft(220);
    Draw2D->SetCaption("Linear Transform");
    Draw2D->SetVisible(true);
}

void TControl_Panel::Transformation(TObject*) {
    PressDraw(Scene);
}

void TControl_Panel::Finish(TObject*) {
    Draw2D->SetVisible(false);
    Halt(0);
}
