#include "app/UndoMenu.h"

#include "app/scene/CurrentScene.h"
#include "forms/Menus.h"
#include "i18n/Translation.h"

void AttachUndoMenu(TPopupMenu& menu) {
    // A new program starts with nothing to undo.
    Scene.History().Clear();
    AddUndoItems(menu);
}

void AddUndoItems(TPopupMenu& menu) {
    menu.Add(_("&Undo"), "Ctrl+Z", [](TObject*) { Scene.Undo(); })->EnabledWhen = [] {
        return Scene.CanUndo();
    };
    TMenuItem* redo = menu.Add(_("&Redo"), "Ctrl+Shift+Z", [](TObject*) { Scene.Redo(); });
    redo->EnabledWhen = [] { return Scene.CanRedo(); };
    // Windows' own redo key too.
    redo->AlsoShortCut = "Ctrl+Y";
}
