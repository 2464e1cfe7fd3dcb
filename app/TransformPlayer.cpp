#include "app/TransformPlayer.h"
#include "app/scene/CurrentScene.h"

#include "app/ControlPanel.h"
#include "app/MotionFrames.h"
#include "app/SceneListener.h"
#include "app/ScenePicture.h"
#include "app/scene/TransformMotion.h"
#include "app/text/PictureDescription.h"
#include "forms/Menus.h"
#include "forms/Timer.h"
#include "i18n/Translation.h"

#include <algorithm>
#include <optional>

namespace {

// Owned by the drawing window, so that it ends with the program that made it.
struct TPlayState : TComponent {
    using TComponent::TComponent;
    TTimer* timer = nullptr;
    TMenuItem* stopItem = nullptr;
    std::optional<TMotionFrames> frames;
    double startMs = 0;
    int shownStep = -1;
    std::string heardBefore; // the description screen readers keep hearing while it plays
    std::string ending;      // how the last play ended, until the next drawing
};
// The drawing window's player, if it has one.
TPlayState* Player() {
    if (!Draw2D) return nullptr;
    for (TComponent* component : Draw2D->Components())
        if (auto* player = dynamic_cast<TPlayState*>(component)) return player;
    return nullptr;
}

void Finish(TPlayState& play, const std::string& ending) {
    play.timer->SetEnabled(false);
    play.stopItem->Enabled = false;
    play.ending = ending;
}

void Tick(TPlayState& play) {
    const double elapsed = TApplication::Current().Backend().MillisecondsNow() - play.startMs;
    const int last = play.frames->Frames();
    const int step =
        elapsed >= 0 ? int(std::min<double>(last, elapsed * kMotionFramesPerSecond / 1000)) : 0;
    if (step == play.shownStep) return;
    play.shownStep = step;
    try {
        play.frames->DrawFrame({double(step), double(last)});
    } catch (...) {
        // Reported as Draw's faults are; the picture stays as the fault left it.
        Finish(play, "");
        throw;
    }
    if (step == last) {
        // Screen readers hear a description when it changes: a play after a play says "again".
        const std::string played = _("played the transform");
        const bool again = play.heardBefore.rfind(played + "; ", 0) == 0;
        std::string ending = again ? _("played the transform again") : played;
        if (const std::string how = play.frames->Straight(); !how.empty()) ending += "; " + how;
        Finish(play, ending);
    }
}

} // namespace

void AttachTransformPlayer(TPopupMenu& menu) {
    TPlayState& play = *new TPlayState(Draw2D);
    play.timer = new TTimer(&play);
    play.timer->SetInterval(1000 / kMotionFramesPerSecond);
    play.timer->OnTimer = [&play](TObject*) { Tick(play); };
    menu.Add(_("Show the transform &moving"), "F8", [](TObject*) { PlayTransform(); });
    play.stopItem = menu.Add(_("St&op the motion"), "Esc", [](TObject*) { StopTransformPlay(); });
    play.stopItem->Enabled = false;
    // Any change of the scene ends a play; the picture then shows the new scene.
    new TSceneListener(&play, [&play](const TScene&, const void*) {
        play.ending.clear();
        if (play.timer->Enabled()) Finish(play, "");
    });

    TButton& draw = *Control_Panel->Button1;
    draw.OnClick = [press = draw.OnClick](TObject* sender) {
        // Draw during a play shows the still picture: one press's, as the play would have ended.
        if (!StopTransformPlay()) press(sender);
    };
    Draw2D->OnClose = [](TObject*) { StopTransformPlay(); };
    Draw2D->Image1->Describe = [] { return Draw2D ? DescribePlayedPicture() : ""; };
}

void PlayTransform() {
    TPlayState* player = Player();
    if (!player) return;
    TPlayState& play = *player;
    const bool restart = TransformPlaying();
    if (!restart) play.heardBefore = DescribePlayedPicture();
    play.ending.clear();
    if (TApplication::Current().Backend().PrefersReducedMotion()) {
        if (restart) Finish(play, "");
        DrawSceneAfresh();
        play.ending = _("showed the still picture at once, as the system asks for less motion");
        return;
    }
    play.frames.emplace(Scene);
    play.startMs = TApplication::Current().Backend().MillisecondsNow();
    play.shownStep = -1;
    play.stopItem->Enabled = true;
    play.timer->SetEnabled(true);
    Tick(play);
}

bool StopTransformPlay() {
    TPlayState* player = Player();
    if (!player) return false;
    player->ending.clear();
    if (!TransformPlaying()) return false;
    Finish(*player, "");
    DrawSceneAfresh();
    return true;
}

bool TransformPlaying() {
    const TPlayState* player = Player();
    return player && player->timer->Enabled();
}

std::string DescribePlayedPicture() {
    const TPlayState* player = Player();
    if (TransformPlaying()) return player->heardBefore;
    const std::string picture = DescribePicture(*Draw2D);
    if (!player || player->ending.empty()) return picture;
    return player->ending + "; " + picture;
}
