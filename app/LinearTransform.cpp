#include "LinearTransform.h"

#include "ControlPanel.h"
#include "PictureDescription.h"
#include "PictureGrab.h"
#include "PictureMenu.h"
#include "StartupTrace.h"
#include "TransformPlayer.h"

bool OpenTransformAtStart = false;

void StartLinearTransform(TApplication& app) {
    StartupStep("backend ready");
    app.Initialize();
    app.CreateForm(Control_Panel);
    StartupStep("both windows made");
    if (!Draw2D) return;
    Draw2D->Image1->Describe = [] { return Draw2D ? DescribePicture(*Draw2D) : ""; };
    // The design's windows stay as they are; what lies beyond them is reached from the picture.
    if (!app.Backend().HasDialogControls()) return;
    TPopupMenu& menu = AttachPictureMenu();
    AttachTransformPlayer(menu);
    AttachUndoMenu(menu);
    AttachShowMenu(menu);
    AttachPictureGrab();
    StartupStep("picture menu and player attached");
    if (!OpenTransformAtStart) return;
    // A user who asked to explore sees the picture at once: one press of Draw.
    Control_Panel->Button1->Click();
    app.HandleEvent([] { ShowTransformWindow(); });
}

int RunLinearTransform(TApplication& app) {
    StartLinearTransform(app);
    app.Run();
    return app.ExitCode();
}
