// The program as a web page's module: the forms model on the web backend, driven by the page's
// script (web/app.js) through these bindings. The scene may come from the page's address.
#include "app/ControlPanel.h"
#include "app/LinearTransform.h"
#include "app/PictureMenu.h"
#include "app/TransformWindow.h"
#include "app/scene/CurrentScene.h"
#include "app/text/PageAddress.h"
#include "app/text/SceneFields.h"
#include "forms/web/WebBackend.h"
#include "graphics/PngFile.h"

#include <cstdint>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

using emscripten::val;

namespace {

TWebBackend& Backend() {
    static TWebBackend* backend = new TWebBackend; // lives as long as the page
    return *backend;
}

TApplication& App() {
    static TApplication* app = new TApplication(Backend());
    return *app;
}

// Takes the address's settings, each as "--name=value" (or "--fit"), then starts the program.
// Returns why the settings were refused, or "" once the program runs.
// Starts the program with the scene of the page's address (its query, "?matrix=..."). Returns
// why the address's settings were refused, or "" once the program runs.
std::string Start(std::string query) {
    // Where saved and copied pictures are written. Emscripten starts with a umask of 0777, which
    // would leave them unreadable.
    umask(022);
    mkdir(TWebBackend::kDownloadFolder, 0700);
    const TPageStart start = ReadPageAddress(query);
    if (start.refusal) return start.refusal.Why();
    Scene = start.scene;
    OpenTransformAtStart = start.explore;
    StartLinearTransform(App());
    App().Run();
    return "";
}

val Strings(const std::vector<std::string>& strings) {
    val array = val::array();
    for (const std::string& s : strings)
        array.call<void>("push", s);
    return array;
}

val ControlToJs(const TWebControlView& c) {
    static const char* kinds[] = {"button", "text", "image", "edit", "label", "combo", "check"};
    val o = val::object();
    o.set("id", c.id);
    o.set("kind", kinds[int(c.kind)]);
    o.set("caption", c.caption);
    o.set("accessibleName", c.accessibleName);
    o.set("left", c.left);
    o.set("top", c.top);
    o.set("width", c.width);
    o.set("height", c.height);
    o.set("visible", c.visible);
    o.set("fillsClient", c.fillsClient);
    o.set("tabOrder", c.tabOrder);
    o.set("fontHeight", c.fontHeight);
    o.set("enabled", c.enabled);
    o.set("text", c.text);
    o.set("problem", c.problem);
    o.set("readOnly", c.readOnly);
    o.set("multiLine", c.multiLine);
    o.set("items", Strings(c.items));
    o.set("itemIndex", c.itemIndex);
    o.set("checked", c.checked);
    o.set("isDefault", c.isDefault);
    o.set("isCancel", c.isCancel);
    o.set("forId", c.forId);
    val menu = val::array();
    for (const TWebMenuItemView& item : c.menu) {
        val m = val::object();
        m.set("caption", item.caption);
        m.set("shortCut", item.shortCut);
        m.set("enabled", item.enabled);
        m.set("group", item.group);
        m.set("checkItem", item.checkItem);
        m.set("checked", item.checked);
        menu.call<void>("push", m);
    }
    o.set("menu", menu);
    o.set("cursor", c.cursor);
    o.set("note", c.note);
    o.set("noteX", c.noteX);
    o.set("noteY", c.noteY);
    return o;
}

val View() {
    const TWebView view = Backend().View();
    val forms = val::array();
    for (const TWebFormView& f : view.forms) {
        val o = val::object();
        o.set("id", f.id);
        o.set("caption", f.caption);
        o.set("left", f.left);
        o.set("top", f.top);
        o.set("clientWidth", f.clientWidth);
        o.set("clientHeight", f.clientHeight);
        o.set("visible", f.visible);
        o.set("fontHeight", f.fontHeight);
        val controls = val::array();
        for (const TWebControlView& c : f.controls)
            controls.call<void>("push", ControlToJs(c));
        o.set("controls", controls);
        forms.call<void>("push", o);
    }
    val result = val::object();
    result.set("forms", forms);
    result.set("ended", view.ended);
    result.set("exitCode", view.exitCode);
    return result;
}

val TakeFaults() {
    val faults = val::array();
    for (const std::string& f : Backend().TakeFaults())
        faults.call<void>("push", f);
    return faults;
}

// The picture's bytes as a view into the module's memory: valid until the next call into it.
val Picture(int imageId) {
    int width = 0, height = 0;
    const std::vector<std::uint8_t>& rgba = Backend().PictureRgba(imageId, width, height);
    val o = val::object();
    o.set("width", width);
    o.set("height", height);
    o.set("data", val(emscripten::typed_memory_view(rgba.size(), rgba.data())));
    return o;
}

// Bytes of a file in the module's memory, which is then removed.
val TakeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::remove(path.c_str());
    val copy = val::global("Uint8Array").new_(bytes.size());
    copy.call<void>("set", val(emscripten::typed_memory_view(
                               bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()))));
    return copy;
}

// The picture "Copy picture" took, as PNG bytes; null when nothing was copied since.
val TakeCopiedPng() {
    int width = 0, height = 0;
    const std::vector<std::uint8_t> rgb = Backend().TakeCopiedImage(width, height);
    if (width <= 0 || height <= 0) return val::null();
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    std::copy(rgb.begin(), rgb.end(), bitmap.Data());
    const std::string path = std::string(TWebBackend::kDownloadFolder) + "/clipboard.png";
    if (!WritePngFile(bitmap, path).empty()) return val::null();
    return TakeFile(path);
}

// What "Save picture as..." wrote, as {name, data}; null when nothing waits.
val TakeDownload() {
    const std::string name = "linear-transform.png";
    const std::string path = std::string(TWebBackend::kDownloadFolder) + "/" + name;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return val::null();
    val o = val::object();
    o.set("name", name);
    o.set("data", TakeFile(path));
    return o;
}

// For the page's tests: the next Draw press faults in the arithmetic, as a bad scene would.
void FaultNextDraw() {
    if (!Control_Panel) return;
    Control_Panel->Button1->OnClick = [press = Control_Panel->Button1->OnClick](TObject*) {
        // Copied first: the assignment ends this handler's own captures.
        TNotifyEvent restored = press;
        Control_Panel->Button1->OnClick = std::move(restored);
        Draw2D->SetWorldWindow(1, 1, 0, 1);
    };
}

} // namespace

EMSCRIPTEN_BINDINGS(linear_transform) {
    emscripten::function("start", &Start);
    emscripten::function("view", &View);
    emscripten::function("takeFaults", &TakeFaults);
    emscripten::function(
        "click", +[](int id) { Backend().Click(id); });
    emscripten::function(
        "closeForm", +[](int id) { Backend().Close(id); });
    emscripten::function("picture", &Picture);
    emscripten::function(
        "describe", +[](int id) { return Backend().Describe(id); });
    emscripten::function("faultNextDraw", &FaultNextDraw);
    emscripten::function(
        "edited", +[](int id, std::string text) { Backend().Edited(id, text); });
    emscripten::function(
        "selected", +[](int id, int index) { Backend().Selected(id, index); });
    emscripten::function(
        "toggled", +[](int id, bool checked) { Backend().Toggled(id, checked); });
    emscripten::function(
        "chooseMenuItem", +[](int id, int index) { Backend().ChooseMenuItem(id, index); });
    emscripten::function(
        "pointerDown", +[](int id, int button, unsigned shift, int x, int y) {
            Backend().PointerDown(id, button, shift, x, y);
        });
    emscripten::function(
        "pointerMove",
        +[](int id, unsigned shift, int x, int y) { Backend().PointerMove(id, shift, x, y); });
    emscripten::function(
        "pointerUp", +[](int id, int button, unsigned shift, int x, int y) {
            Backend().PointerUp(id, button, shift, x, y);
        });
    emscripten::function(
        "wheel", +[](int id, unsigned shift, int delta, int x, int y) {
            Backend().Wheel(id, shift, delta, x, y);
        });
    emscripten::function(
        "pictureKey", +[](int id, std::string key) { return Backend().PictureKey(id, key); });
    emscripten::function(
        "shortcut",
        +[](int formId, std::string keys) { return Backend().PressShortCut(formId, keys); });
    emscripten::function(
        "showTransform", +[] { App().HandleEvent([] { ShowTransformWindow(); }); });
    emscripten::function(
        "activatedForm", +[] { return Backend().TakeActivatedForm(); });
    emscripten::function(
        "setClipboardAvailable",
        +[](bool available) { Backend().SetClipboardAvailable(available); });
    emscripten::function(
        "setAddressBase", +[](std::string base) { PageAddressBase = base; });
    emscripten::function(
        "sceneQuery", +[] { return SceneAddressQuery(Scene); });
    emscripten::function(
        "timersRunning", +[] { return Backend().TimersRunning(); });
    emscripten::function(
        "tickTimers", +[] { Backend().TickTimers(); });
    emscripten::function(
        "setReducedMotion", +[](bool reduced) { Backend().SetReducedMotion(reduced); });
    emscripten::function("takeCopiedPng", &TakeCopiedPng);
    emscripten::function("takeDownload", &TakeDownload);
}
