/*
 * Builds the picture's popup menu and carries out its commands. AttachPictureMenu creates the menu
 * and hands it back, so it has to run before the two functions that add further items to it. Both
 * windows take their shortcuts from that one menu object. Overlay choices pass through
 * Scene.Change, so that whoever listens to the current scene hears of them.
 */
#include "app/PictureMenu.h"

#include "app/ControlPanel.h"
#include "app/TransformWindow.h"
#include "app/scene/CurrentScene.h"
#include "app/text/ShowList.h"
#include "forms/Menus.h"
#include "graphics/PngFile.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <stdexcept>

TPopupMenu& AttachPictureMenu() {
    TApplication& app = TApplication::Current();
    auto* menu = new TPopupMenu(Draw2D);
    menu->Add(_("Change the &transform\u2026"), "Ctrl+M", [](TObject*) { ShowTransformWindow(); });
    // Whether copying is possible is asked once, while the menu is built; the item keeps that
    // state afterwards.
    menu->Add(_("&Copy picture"), "Ctrl+C", [](TObject*) { CopyPicture(); })->Enabled =
        app.Backend().CanCopyImage();
    menu->Add(_("&Save picture as\u2026"), "Ctrl+S", [](TObject*) { SavePictureAs(); });
    Draw2D->Image1->PopupMenu = menu;
    // Found at once: where the menu is, and how to change the transform.
    Draw2D->Image1->SetHint(_("Right-click the picture (or press Shift+F10) for its menu. Ctrl+M "
                              "opens the Transform window, where the transform can be changed; "
                              "F11 shows the picture full screen."));
    Draw2D->ShortCuts = menu;
    Control_Panel->ShortCuts = menu;
    return *menu;
}

void AttachShowMenu(TPopupMenu& menu) {
    TMenuItem* show = menu.Add(_("S&how"), "", nullptr);
    for (const TOverlayName& n : OverlayNames()) {
        // Each item's two closures hold their own copy of the bits, so neither refers back to the
        // loop's variable.
        const unsigned overlay = n.overlay;
        TMenuItem* item = show->Add(
            _(n.caption), [overlay](TObject*) { ShowOverlay(overlay, !(Scene->show & overlay)); });
        item->CheckItem = true;
        // A function rather than a stored flag: the tick is worked out from the current scene, so
        // it also follows changes made elsewhere, such as an undo.
        item->Checked = [overlay] { return (Scene->show & overlay) != 0; };
    }
}

void AttachFullScreenItem(TPopupMenu& menu) {
    menu.Add(_("&Full screen"), "F11", [](TObject*) { ToggleFullScreen(); });
}

void ToggleFullScreen() {
    TImage& picture = *Draw2D->Image1;
    picture.SetFullScreen(!picture.FullScreen());
}

void ShowOverlay(unsigned overlay, bool shown) {
    TScene scene = Scene;
    // Only this overlay's bits change. With show at 5, hiding 4 gives 5 & ~4 = 1, and showing it
    // again gives 1 | 4 = 5.
    scene.show = shown ? Scene->show | overlay : Scene->show & ~overlay;
    Scene.Change(scene);
}

void ShowTransformWindow() {
    // Made on first use, filled from the current scene whenever it opens.
    if (!TransformWindow) TApplication::Current().CreateForm(TransformWindow);
    // Loaded only while hidden: choosing the command with the window already open leaves its
    // fields as they stand.
    if (!TransformWindow->Visible()) TransformWindow->LoadScene();
    TransformWindow->Show();
}

void CopyPicture() {
    TApplication::Current().Backend().CopyImage(*Draw2D->Image1->Picture->Bitmap());
}

void SavePictureAs() {
    const std::optional<std::string> path =
        TApplication::Current().Backend().AskSaveFileName(*Draw2D, "linear-transform.png");
    if (!path) return;
    // An empty reason means the file was written; otherwise the reason goes into the translated
    // message.
    if (const std::string why = WritePngFile(*Draw2D->Image1->Picture->Bitmap(), *path);
        !why.empty())
        throw std::runtime_error(Filled(_("The picture was not saved: %s"), {why}));
}
