/*
 * Lets the page's script drive one backend through embind: free functions turn its state into
 * plain JavaScript objects and arrays, and pass the user's input back to it by integer id. The
 * script does the asking, for the view as for faults, copies and downloads. A copied or saved
 * picture passes through a file in the download folder, which is removed as its bytes move into a
 * JavaScript array; a shown picture is lent straight from the module's memory.
 */
#include "forms/web/WebBindings.h"

#include "forms/Form.h"
#include "graphics/Bitmap.h"
#include "graphics/PngFile.h"
#include "i18n/Translation.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

using emscripten::val;

// Built once, on the first call, so the folder step is done before anyone can reach the backend
// from here. Nothing here deletes it, so no destructor runs for it at exit.
TWebBackend& PageBackend() {
    static TWebBackend* backend = [] {
        // Where saved and copied pictures are written. Emscripten starts with a umask of 0777,
        // which would leave them unreadable.
        umask(022);
        // This must follow umask: under a mask of 0777 the mode 0700 would come out as 0, while
        // 022 takes nothing from it. A folder already there just makes mkdir fail, and the result
        // is not looked at.
        mkdir(TWebBackend::kDownloadFolder, 0700);
        return new TWebBackend;
    }();
    return *backend;
}

namespace {

val Strings(const std::vector<std::string>& strings) {
    val array = val::array();
    for (const std::string& s : strings)
        array.call<void>("push", s);
    return array;
}

val ControlToJs(const TWebControlView& c) {
    // Indexed by the number of c.kind, so the order must be the enum's: 3 gives "edit". Eight
    // names cover 0 to 7; a kind added to the enum needs its name at the same place, or the lookup
    // runs past the end.
    static const char* kinds[] = {"button", "text",  "image", "edit",
                                  "label",  "combo", "check", "slider"};
    val o = val::object();
    o.set("id", c.id);
    o.set("kind", kinds[int(c.kind)]);
    o.set("caption", c.caption);
    o.set("accessibleName", c.accessibleName);
    o.set("hint", c.hint);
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
    o.set("min", c.min);
    o.set("max", c.max);
    o.set("position", c.position);
    o.set("lineSize", c.lineSize);
    o.set("pageSize", c.pageSize);
    o.set("valueText", c.valueText);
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
    o.set("fullScreen", c.fullScreen);
    return o;
}

val View() {
    const TWebView view = PageBackend().View();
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

} // namespace

// Leaves the line breaking to the browser: the text goes into a hidden span, is measured and is
// taken out again. Empty text, or a page with no body yet, gives 0. Three lines at font 11 come to
// 3 * 11 * 1.2, about 39.6, and are answered as 40.
int TWebBackend::WrappedTextHeight(TControl& control, const std::string& text) const {
    val document = val::global("document");
    if (text.empty() || !document["body"].as<bool>()) return 0;
    // A hidden copy of a label of several lines (style.css: .client .text.lines), in the form's
    // font at the control's width, as the page breaks it.
    const TForm* form = control.ParentForm();
    // The sign is dropped because CSS takes no negative font size: -13 becomes 13px. A control
    // without a form is measured at 11px.
    const int font = form ? std::abs(form->Font.Height) : 11;
    val probe = document.call<val>("createElement", std::string("span"));
    val style = probe["style"];
    // Absolute placing keeps the probe from shifting the rest of the page, and makes the span a
    // block: an inline span would ignore the width set below, and the text would not wrap at it.
    style.set("position", std::string("absolute"));
    // Hidden by visibility, since an element with display none has no box and would measure 0.
    style.set("visibility", std::string("hidden"));
    style.set("whiteSpace", std::string("normal"));
    style.set("lineHeight", std::string("1.2"));
    style.set("fontSize", std::to_string(font) + "px");
    style.set("width", std::to_string(control.Width()) + "px");
    probe.set("textContent", text);
    // The probe has a size only once it is in the document, so this comes before the measuring.
    // The text went in as textContent, so an angle bracket in it is measured as a character, not
    // read as markup.
    document["body"].call<void>("appendChild", probe);
    const double height = probe.call<val>("getBoundingClientRect")["height"].as<double>();
    probe.call<void>("remove");
    return int(std::ceil(height));
}

namespace {

val TakeFaults() {
    val faults = val::array();
    for (const std::string& f : PageBackend().TakeFaults())
        faults.call<void>("push", f);
    return faults;
}

// The picture's bytes as a view into the module's memory: valid until the next call into it.
val Picture(int imageId) {
    int width = 0, height = 0;
    // Held by reference because the view below points at these very bytes: a local copy would be
    // freed on return. The call also fills width and height.
    const std::vector<std::uint8_t>& rgba = PageBackend().PictureRgba(imageId, width, height);
    val o = val::object();
    o.set("width", width);
    o.set("height", height);
    o.set("data", val(emscripten::typed_memory_view(rgba.size(), rgba.data())));
    return o;
}

// Bytes of a file in the module's memory, which is then removed.
val TakeFile(const std::string& path) {
    // A file that cannot be opened gives an empty array, not null or an error, so callers make
    // sure beforehand that it is there.
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::remove(path.c_str());
    // The array is JavaScript's own and set copies into it, so it outlives bytes, which is freed
    // on return.
    val copy = val::global("Uint8Array").new_(bytes.size());
    copy.call<void>("set", val(emscripten::typed_memory_view(
                               bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()))));
    return copy;
}

// The picture "Copy picture" took, as PNG bytes; null when nothing was copied since.
val TakeCopiedPng() {
    int width = 0, height = 0;
    const std::vector<std::uint8_t> rgb = PageBackend().TakeCopiedImage(width, height);
    if (width <= 0 || height <= 0) return val::null();
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    // The copy ends only where rgb does, so rgb must be no longer than the bitmap's buffer and lay
    // out its rows in the same way.
    std::copy(rgb.begin(), rgb.end(), bitmap.Data());
    const std::string path = std::string(TWebBackend::kDownloadFolder) + "/clipboard.png";
    // An empty answer from the writer means success; otherwise the page gets null, just as when
    // nothing was copied.
    if (!WritePngFile(bitmap, path).empty()) return val::null();
    return TakeFile(path);
}

// What "Save picture as..." wrote, as {name, data}; null when nothing waits.
val TakeDownload() {
    const std::string name = PageBackend().SavedName();
    if (name.empty()) return val::null();
    const std::string path = std::string(TWebBackend::kDownloadFolder) + "/" + name;
    struct stat info {};
    // TakeFile removes the file, so if the same name is still given on a later call, stat fails
    // and the answer is null: one saved picture is handed over once.
    if (stat(path.c_str(), &info) != 0) return val::null();
    val o = val::object();
    o.set("name", name);
    o.set("data", TakeFile(path));
    return o;
}

// The page script's own words, marked here for the catalogues; the script asks for each in the
// current language.
[[maybe_unused]] constexpr const char* kPageWords[] = {
    N_("Close"),
    N_("Picture"),
    N_("The picture could not be shown full screen: %s"),
    N_("The program has ended"),
    N_("The picture could not be copied: %s"),
    N_("The link could not be copied: %s"),
    N_("The address's settings are not valid: %s"),
    N_("Change the transform"),
    N_("Opens the Transform window (Ctrl+M). The picture has a menu too: right-click it or press "
       "Shift+F10."),
    // Said by the page before the module is there, from its own copy of these words.
    N_("This browser cannot run WebAssembly, which this program needs. Please open it in a "
       "current browser."),
    N_("The program could not be loaded: %s"),
};

} // namespace

// Embind registers these names as the module starts. Registering does not build the backend; the
// first call of PageBackend does. The plus before a lambda turns it into a plain function pointer,
// the form emscripten::function takes.
EMSCRIPTEN_BINDINGS(web_backend) {
    emscripten::function("view", &View);
    emscripten::function(
        "translate", +[](std::string text) { return std::string(Translate(text.c_str())); });
    emscripten::function("takeFaults", &TakeFaults);
    emscripten::function(
        "click", +[](int id) { PageBackend().Click(id); });
    emscripten::function(
        "closeForm", +[](int id) { PageBackend().Close(id); });
    emscripten::function("picture", &Picture);
    emscripten::function(
        "describe", +[](int id) { return PageBackend().Describe(id); });
    emscripten::function(
        "edited", +[](int id, std::string text) { PageBackend().Edited(id, text); });
    emscripten::function(
        "selected", +[](int id, int index) { PageBackend().Selected(id, index); });
    emscripten::function(
        "toggled", +[](int id, bool checked) { PageBackend().Toggled(id, checked); });
    emscripten::function(
        "moved", +[](int id, int position) { PageBackend().Moved(id, position); });
    emscripten::function(
        "chooseMenuItem", +[](int id, int index) { PageBackend().ChooseMenuItem(id, index); });
    emscripten::function(
        "pointerDown", +[](int id, int button, unsigned shift, int x, int y) {
            PageBackend().PointerDown(id, button, shift, x, y);
        });
    emscripten::function(
        "pointerMove",
        +[](int id, unsigned shift, int x, int y) { PageBackend().PointerMove(id, shift, x, y); });
    emscripten::function(
        "pointerUp", +[](int id, int button, unsigned shift, int x, int y) {
            PageBackend().PointerUp(id, button, shift, x, y);
        });
    emscripten::function(
        "wheel", +[](int id, unsigned shift, int delta, int x, int y) {
            PageBackend().Wheel(id, shift, delta, x, y);
        });
    emscripten::function(
        "pictureKey", +[](int id, std::string key) { return PageBackend().PictureKey(id, key); });
    emscripten::function(
        "fullScreenKey", +[](int id, std::string pictureKey, std::string shortCut) {
            return PageBackend().FullScreenKey(id, pictureKey, shortCut);
        });
    emscripten::function(
        "leftFullScreen", +[](int id) { PageBackend().LeftFullScreen(id); });
    emscripten::function(
        "shortcut",
        +[](int formId, std::string keys) { return PageBackend().PressShortCut(formId, keys); });
    emscripten::function(
        "activatedForm", +[] { return PageBackend().TakeActivatedForm(); });
    emscripten::function(
        "setClipboardAvailable",
        +[](bool available) { PageBackend().SetClipboardAvailable(available); });
    // Nothing here ticks by itself: the script can ask whether timers run, and must make each
    // tickTimers call.
    emscripten::function(
        "timersRunning", +[] { return PageBackend().TimersRunning(); });
    emscripten::function(
        "tickTimers", +[] { PageBackend().TickTimers(); });
    emscripten::function(
        "setReducedMotion", +[](bool reduced) { PageBackend().SetReducedMotion(reduced); });
    emscripten::function("takeCopiedPng", &TakeCopiedPng);
    emscripten::function(
        "takeCopiedText", +[] { return PageBackend().TakeCopiedText(); });
    emscripten::function("takeDownload", &TakeDownload);
}
