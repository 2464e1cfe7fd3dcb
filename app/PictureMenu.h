#pragma once
// The drawing window's context menu: change the transform, copy the picture, save it as a PNG.
// Its shortcuts work in the control panel too.

class TPopupMenu;

// Gives the picture its menu, and returns it; the control panel answers the same shortcuts.
TPopupMenu& AttachPictureMenu();

// Adds "Full screen" (F11): the picture over the whole screen, for a projector; F11 again or
// Escape returns.
void AttachFullScreenItem(TPopupMenu& menu);

// Adds the "Show" submenu: a check item for each overlay.
void AttachShowMenu(TPopupMenu& menu);

// The menu's actions.
void ShowTransformWindow();
void ToggleFullScreen();
void CopyPicture();
// Asks where to save; Cancel does nothing. A file that cannot be written raises an error with the
// reason, and leaves no file.
void SavePictureAs();
// Shows or hides an overlay, and draws the scene afresh with the choice.
void ShowOverlay(unsigned overlay, bool shown);
