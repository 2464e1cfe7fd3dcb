#pragma once
// The picture can be grabbed: a corner of ABC or of its image, a basis tip, or the plane itself,
// with the pointer or from the keyboard. The picture follows each move; the drop is one step to
// undo; the wheel zooms about the pointer.
#include <string>

// Gives the picture its pointer and key handlers.
void AttachPictureGrab();

// True while a drag is under way; screen readers then keep hearing the picture as it was.
bool GrabUnderWay();
// What the picture says to screen readers: as before the drag while one is under way, and after a
// move from the keyboard, the handle's new place first.
std::string DescribeGrabbedPicture();
