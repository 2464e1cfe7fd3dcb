#include "app/PictureGrab.h"

#include "app/ScenePicture.h"
#include "app/TransformPlayer.h"
#include "app/scene/CurrentScene.h"
#include "app/scene/DoubleText.h"
#include "app/scene/PictureHandles.h"
#include "forms/Application.h"
#include "i18n/Translation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TDrag {
    bool panning = false;
    THandle handle = THandle::A;
    TScene start, lastGood;
    std::optional<TScene> shown; // the last position tried, good or not
    std::string fault;           // what the last position tried raised
    TPictureMapping map;         // as the picture was when the drag began
    TWorldWindow window{};       // likewise
    int x0 = 0, y0 = 0;
    bool moved = false; // beyond the platform's drag distance: a press alone changes nothing
    std::string heardBefore;
};

struct TGrabState {
    std::optional<TDrag> drag;
    std::optional<THandle> focused; // the handle the keyboard holds
    std::string heardAfter;         // a keyboard move, told before the picture
    int wheelRest = 0;              // a wheel's travel short of a notch
    std::function<std::string()> describe;
};

TGrabState grab;

TImage& Picture() {
    return *Draw2D->Image1;
}

std::string Place(double x, double y) {
    std::string place = "(";
    place += ReadableText(x);
    place += ", ";
    place += ReadableText(y);
    return place += ")";
}

// Only the current scene's picture can be grabbed: not a play's frame, nor presses over one
// another.
bool ShowsCurrentScene() {
    const TScene* shown = PictureScene();
    return shown && *shown == Scene;
}

std::optional<THandle> dropping; // the handle whose drop is changing the scene

std::vector<THandleSpot> OfferedSpots() {
    if (!ShowsCurrentScene()) return {};
    std::vector<THandleSpot> spots = HandleSpots(Scene, TPictureMapping::Of(*Draw2D));
    if (GrabAllowed)
        spots.erase(std::remove_if(spots.begin(), spots.end(),
                                   [](const THandleSpot& s) { return !GrabAllowed(s.handle); }),
                    spots.end());
    return spots;
}

void ShowNote(const std::string& name, double x, double y, const TPictureMapping& map) {
    Picture().SetNote(name + " " + Place(x, y), int(map.PixelX(x)) + 10, int(map.PixelY(y)) - 22);
}

// Draws next; where that faults, the picture of back is put back and the fault raised.
void DrawOrPutBack(const TScene& next, const TScene& back) {
    try {
        DrawSceneAfresh(next);
    } catch (...) {
        DrawSceneAfresh(back);
        throw;
    }
}

// Draws the position; a position that faults leaves the last good one on the picture.
void Try(TDrag& drag, const TScene& next) {
    if (drag.shown && *drag.shown == next) return;
    drag.shown = next;
    try {
        DrawOrPutBack(next, drag.lastGood);
        drag.lastGood = next;
        drag.fault.clear();
    } catch (const std::exception& e) {
        drag.fault = e.what();
    }
}

void Follow(TDrag& drag, TShiftState shift, int x, int y) {
    if (!drag.moved) {
        const int slack = TApplication::Current().Backend().DragThreshold();
        if (std::abs(x - drag.x0) <= slack && std::abs(y - drag.y0) <= slack) return;
        drag.moved = true;
    }
    if (drag.panning) {
        Try(drag, PanScene(drag.start, drag.window, drag.map, x - drag.x0, y - drag.y0));
        return;
    }
    const TWorldPoint to = DropPoint(drag.map, x, y, (shift & ssShift) != 0);
    TScene from = drag.start;
    // The view holds still under the pointer while the triangles move.
    from.fit = false;
    from.window = drag.window;
    if (std::optional<TScene> next = MoveHandle(from, drag.handle, to, drag.map)) Try(drag, *next);
    ShowNote(HandleName(drag.handle), to.x, to.y, drag.map);
}

// The scene becomes the current one, one step to undo; the picture already shows it.
void Commit(const TScene& next, const void* group = nullptr,
            std::optional<THandle> handle = std::nullopt) {
    const bool stepsGaveWay = !Scene->steps.empty() && next.steps.empty();
    struct TDropping {
        explicit TDropping(std::optional<THandle> h) { dropping = h; }
        ~TDropping() { dropping.reset(); }
    } told(handle);
    Scene.Change(next, nullptr, group,
                 stepsGaveWay ? _("The steps gave way to the matrix: no step after them makes the "
                                  "new M")
                              : "");
}

void MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (button != TMouseButton::mbLeft || grab.drag) return;
    // A press during a play ends it on the still picture, as any change does.
    if (StopTransformPlay()) return;
    if (!ShowsCurrentScene()) return;
    const std::vector<THandleSpot> spots = OfferedSpots();
    TDrag drag;
    drag.start = drag.lastGood = Scene;
    drag.map = TPictureMapping::Of(*Draw2D);
    drag.window = {Draw2D->XMin, Draw2D->XMax, Draw2D->YMin, Draw2D->YMax};
    drag.x0 = x;
    drag.y0 = y;
    drag.heardBefore = grab.describe ? grab.describe() : "";
    if (const std::optional<THandleSpot> spot = HandleAt(spots, x, y)) {
        drag.handle = spot->handle;
        ShowNote(HandleName(spot->handle), spot->x, spot->y, drag.map);
    } else {
        drag.panning = true;
    }
    grab.focused.reset();
    grab.heardAfter.clear();
    grab.drag = drag;
    Picture().SetCursor(TCursor::crDrag);
}

// The scene changed under the drag (undone from the keyboard while the button is held): the drag
// is given up, and the picture shows the scene.
bool DragOvertaken() {
    if (!grab.drag || grab.drag->start == Scene) return false;
    grab.drag.reset();
    Picture().SetNote("", 0, 0);
    Picture().SetCursor(TCursor::crDefault);
    DrawSceneAfresh();
    return true;
}

void MouseMove(TShiftState shift, int x, int y) {
    if (DragOvertaken()) return;
    if (grab.drag) return Follow(*grab.drag, shift, x, y);
    const std::vector<THandleSpot> spots = OfferedSpots();
    Picture().SetCursor(HandleAt(spots, x, y) ? TCursor::crHandPoint : TCursor::crDefault);
}

void MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button != TMouseButton::mbLeft || DragOvertaken() || !grab.drag) return;
    TDrag drag = *grab.drag;
    Follow(drag, shift, x, y);
    grab.drag.reset();
    Picture().SetNote("", 0, 0);
    Picture().SetCursor(HandleAt(OfferedSpots(), x, y) ? TCursor::crHandPoint : TCursor::crDefault);
    if (!drag.moved) return;
    Commit(drag.lastGood, nullptr,
           drag.panning ? std::nullopt : std::optional<THandle>(drag.handle));
    // Reported once, as Draw's faults are; the last good position stays.
    if (!drag.fault.empty()) throw std::runtime_error(drag.fault);
}

void MouseWheel(TShiftState, int delta, int x, int y) {
    if (grab.drag || !ShowsCurrentScene()) return;
    // However far one event turns, it zooms by at most 64 notches.
    grab.wheelRest += std::clamp(delta, -64 * 120, 64 * 120);
    const int notches = grab.wheelRest / 120;
    grab.wheelRest -= notches * 120;
    if (notches == 0) return;
    StopTransformPlay();
    const TScene next = ZoomScene(Scene, {Draw2D->XMin, Draw2D->XMax, Draw2D->YMin, Draw2D->YMax},
                                  TPictureMapping::Of(*Draw2D), x, y, notches);
    DrawOrPutBack(next, Scene);
    Commit(next);
}

// Tab goes through the handles, the arrows move the one held by a snap step, Escape lets it go.
bool KeyDown(const std::string& key) {
    if (grab.drag) {
        if (key != "Esc") return false;
        // Escape gives the drag up: the scene stays as it was before it.
        grab.drag.reset();
        Picture().SetNote("", 0, 0);
        Picture().SetCursor(TCursor::crDefault);
        DrawSceneAfresh();
        return true;
    }
    const std::vector<THandleSpot> spots = OfferedSpots();
    const auto at = [&](std::optional<THandle> h) {
        for (std::size_t i = 0; i < spots.size(); ++i)
            if (h && spots[i].handle == *h) return int(i);
        return -1;
    };
    const TPictureMapping map = spots.empty() ? TPictureMapping{} : TPictureMapping::Of(*Draw2D);
    const auto hold = [&](int index) {
        if (index < 0 || index >= int(spots.size())) {
            grab.focused.reset();
            Picture().SetNote("", 0, 0);
            return false;
        }
        const THandleSpot& spot = spots[std::size_t(index)];
        grab.focused = spot.handle;
        grab.heardAfter = HandleName(spot.handle) + " at " + Place(spot.x, spot.y);
        ShowNote("\u25ce " + HandleName(spot.handle), spot.x, spot.y, map);
        return true;
    };
    const int current = at(grab.focused);
    if (key == "Tab") return hold(current < 0 ? 0 : current + 1);
    if (key == "Shift+Tab") return hold(current < 0 ? int(spots.size()) - 1 : current - 1);
    if (current < 0) return false;
    if (key == "Esc") {
        grab.focused.reset();
        grab.heardAfter.clear();
        Picture().SetNote("", 0, 0);
        return true;
    }
    int dx = 0, dy = 0;
    if (key == "Left")
        dx = -1;
    else if (key == "Right")
        dx = 1;
    else if (key == "Up")
        dy = 1;
    else if (key == "Down")
        dy = -1;
    else
        return false;
    const THandleSpot& spot = spots[std::size_t(current)];
    const TWorldPoint snapped =
        DropPoint(map, int(std::lround(spot.px)), int(std::lround(spot.py)), false);
    const TWorldPoint to{Tidy(snapped.x + dx * map.stepX / 4),
                         Tidy(snapped.y + dy * map.stepY / 4)};
    TScene from = Scene;
    from.fit = false;
    from.window = {Draw2D->XMin, Draw2D->XMax, Draw2D->YMin, Draw2D->YMax};
    const std::optional<TScene> next = MoveHandle(from, spot.handle, to, map);
    if (!next) return true;
    StopTransformPlay();
    DrawOrPutBack(*next, Scene);
    Commit(*next, &grab, spot.handle);
    // Held still, where it now is.
    for (const THandleSpot& moved : OfferedSpots())
        if (moved.handle == spot.handle) {
            grab.heardAfter = HandleName(moved.handle) + " at " + Place(moved.x, moved.y);
            ShowNote("\u25ce " + HandleName(moved.handle), moved.x, moved.y, map);
        }
    return true;
}

} // namespace

std::function<bool(THandle)> GrabAllowed;

std::optional<THandle> HandleBeingDropped() {
    return dropping;
}

void AttachPictureGrab() {
    grab = TGrabState{};
    grab.describe = Picture().Describe;
    TImage& image = Picture();
    image.OnMouseDown = [](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        MouseDown(b, s, x, y);
    };
    image.OnMouseMove = [](TObject*, TShiftState s, int x, int y) { MouseMove(s, x, y); };
    image.OnMouseUp = [](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        MouseUp(b, s, x, y);
    };
    image.OnMouseWheel = [](TObject*, TShiftState s, int delta, int x, int y) {
        MouseWheel(s, delta, x, y);
    };
    image.OnKeyDown = [](TObject*, const std::string& key) { return KeyDown(key); };
    image.Describe = [] { return Draw2D ? DescribeGrabbedPicture() : ""; };
}

bool GrabUnderWay() {
    return grab.drag.has_value();
}

std::string DescribeGrabbedPicture() {
    if (grab.drag) return grab.drag->heardBefore;
    const std::string picture = grab.describe ? grab.describe() : "";
    if (grab.heardAfter.empty()) return picture;
    return grab.heardAfter + ". " + picture;
}
