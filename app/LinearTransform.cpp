#include "app/LinearTransform.h"

#include "app/ChallengesWindow.h"
#include "app/ControlPanel.h"
#include "app/PictureGrab.h"
#include "app/PictureMenu.h"
#include "app/ScenePicture.h"
#include "app/TransformPlayer.h"
#include "app/UndoMenu.h"
#include "app/text/PictureDescription.h"
#include "forms/StartupTrace.h"

bool OpenTransformAtStart = false;

void StartLinearTransform(TApplication& app) {
    StartupStep("backend ready");
    app.Initialize();
    app.CreateForm(Control_Panel);
    StartupStep("both windows made");
    if (!Draw2D) return;
    Draw2D->Image1->Describe = [] { return Draw2D ? DescribePicture(*Draw2D) : ""; };
    FollowCurrentSceneInPicture();
    // The design's windows stay as they are; what lies beyond them is reached from the picture.
    if (!app.Backend().HasDialogControls()) return;
    TPopupMenu& menu = AttachPictureMenu();
    AttachTransformPlayer(menu);
    AttachUndoMenu(menu);
    AttachFullScreenItem(menu);
    AttachShowMenu(menu);
    AttachChallengesMenu(menu);
    AttachPictureGrab();
    AttachChallengeDescription();
    StartupStep("picture menu and player attached");
    app.HandleEvent([] { OpenAskedChallenge(); });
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
