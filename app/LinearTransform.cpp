#include "app/LinearTransform.h"

#include "app/ChallengesWindow.h"
#include "app/ControlPanel.h"
#include "app/PictureGrab.h"
#include "app/PictureMenu.h"
#include "app/ScenePicture.h"
#include "app/TransformPlayer.h"
#include "app/text/ChallengeWords.h"
#include "app/text/PictureDescription.h"
#include "forms/StartupTrace.h"

bool OpenTransformAtStart = false;

void StartLinearTransform(TApplication& app) {
    StartupStep("backend ready");
    app.Initialize();
    app.CreateForm(Control_Panel);
    StartupStep("both windows made");
    if (!Draw2D) return;
    Draw2D->Image1->Describe = [] {
        if (!Draw2D) return std::string();
        // A challenge played: its task and the feedback after the picture, heard on each change.
        std::string text = DescribePicture(*Draw2D);
        if (const TChallengeSession* played = ActiveChallenge()) {
            text += '\n';
            text += DescribeChallenge(played->challenge, played->level, played->feedback);
        }
        return text;
    };
    FollowCurrentSceneInPicture();
    // The design's windows stay as they are; what lies beyond them is reached from the picture.
    if (!app.Backend().HasDialogControls()) return;
    TPopupMenu& menu = AttachPictureMenu();
    AttachTransformPlayer(menu);
    AttachUndoMenu(menu);
    AttachShowMenu(menu);
    AttachChallengesMenu(menu);
    AttachPictureGrab();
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
