#pragma once
// The picture of a scene in the drawing window: what one press of "Draw" adds to it, a scene drawn
// afresh as the first press after start-up draws it, and which scene the picture shows.
#include "app/scene/Scene.h"
#include "plot/Homogeneous.h"

#include <vector>

// What one press of "Draw" adds to the picture, with this scene: the backdrop (the window, the
// axes, the triangle ABC), then the image of ABC under the matrix over it.
void PressDraw(const TScene& scene);
void DrawBackdrop(const TScene& scene);
// The backdrop's two parts: the window with what lies under the axes and the axes; then ABC.
void DrawWindowAndAxes(const TScene& scene);
void DrawTriangleABC();
void DrawImage(const TMatrix3& M);
// A challenge's target A'B'C', under the image, in its own colour.
void DrawTarget(const std::vector<TVector3>& target);

// The picture white and the canvas's pen, brush, font and position as start-up leaves them.
void ClearPictureAsAtStart();
// The picture white, as the drawing window first shows it.
void ClearPictureAtStart();

// The scene (the current one unless given) drawn on a cleared picture: the very picture one press
// of "Draw" makes right after start-up, whatever was drawn before.
void DrawSceneAfresh();
void DrawSceneAfresh(const TScene& scene);

// The scene the picture shows exactly, as one press on a clear picture draws it; null when it
// shows none (nothing drawn yet, presses over one another, a press that faulted).
const TScene* PictureScene();

// The picture follows the current scene: each change is drawn afresh, unless the picture already
// shows the new scene.
void FollowCurrentSceneInPicture();
