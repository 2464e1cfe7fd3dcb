#pragma once
// The control panel: start-up of the drawing window, the demonstration scene, and the exit.
#include "Application.h"
#include "Graph2d_2005.h"
#include "Scene.h"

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

// What "Draw" plots: the design's scene unless the program was started with another.
extern TScene Scene;

// What one press of "Draw" adds to the picture, with this scene: the backdrop (the window, the
// axes, the triangle ABC), then the image of ABC under the matrix over it.
void PressDraw(const TScene& scene);
void DrawBackdrop(const TScene& scene);
// The backdrop's two parts: the window with what lies under the axes and the axes; then ABC.
void DrawWindowAndAxes(const TScene& scene);
void DrawTriangleABC();
void DrawImage(const TMatrix3& M);

// The picture white and the canvas's pen, brush, font and position as start-up leaves them.
void ClearPictureAsAtStart();

// The scene (the current one unless given) drawn on a cleared picture: the very picture one press
// of "Draw" makes right after start-up, whatever was drawn before.
void DrawSceneAfresh(const TScene& scene = Scene);

// The scene the picture shows exactly, as one press on a clear picture draws it; null when it
// shows none (nothing drawn yet, presses over one another, a press that faulted).
const TScene* PictureScene();
