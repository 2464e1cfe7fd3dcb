#pragma once
// Undo and Redo as menu items, for the picture's menu and the Transform window's keys alike.

class TPopupMenu;

// Adds Undo and Redo, greyed while there is nothing to undo or redo, to a new program's menu.
void AttachUndoMenu(TPopupMenu& menu);
// The same two items alone: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y.
void AddUndoItems(TPopupMenu& menu);
