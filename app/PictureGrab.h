#pragma once
// The picture can be grabbed: a corner of ABC or of its image, a basis tip, or the plane itself,
// with the pointer or from the keyboard. The picture follows each move; the drop is one step to
// undo; the wheel zooms about the pointer.
#include "app/scene/PictureHandles.h"

#include <functional>
#include <optional>
#include <string>

// Which handles the pointer and the keyboard may take; every one where unset (a challenge allows
// fewer).
extern std::function<bool(THandle)> GrabAllowed;
// While a grab's drop changes the scene: the handle dropped; none for a pan, a zoom, or a change
// of another kind.
std::optional<THandle> HandleBeingDropped();

// Gives the picture its pointer and key handlers.
void AttachPictureGrab();

// True while a drag is under way; screen readers then keep hearing the picture as it was.
bool GrabUnderWay();
// What the picture says to screen readers: as before the drag while one is under way, and after a
// move from the keyboard, the handle's new place first.
std::string DescribeGrabbedPicture();
