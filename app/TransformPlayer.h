#pragma once
// Plays the motion from the identity to the matrix in the drawing window, for about 1.5 s, ending
// on the very picture one press makes. Draw, a change of scene, closing a window or Escape stops
// it at once on the current scene's still picture. Where the system asks for less motion, Play
// shows the still picture at once and says so. Screen readers hear one line, at the end.
#include <string>

class TPopupMenu;

// Adds Play and Stop to the picture's menu, and lets Draw and closing a window stop a play.
void AttachTransformPlayer(TPopupMenu& menu);

// Starts the play, or starts it again from the beginning.
void PlayTransform();
// Stops a play under way on the current scene's still picture; true when one was under way.
bool StopTransformPlay();
bool TransformPlaying();

// What the picture says to screen readers: unchanged while a play runs, and after one, how it
// ended before what the picture shows.
std::string DescribePlayedPicture();
