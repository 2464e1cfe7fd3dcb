// The program as a web page's module: the forms model on the web backend, driven by the page's
// script (web/app.js) through the backend's bindings (forms/web/WebBindings.cpp) and the
// program's own here. The scene may come from the page's address.
#include "app/ChallengesWindow.h"
#include "app/ControlPanel.h"
#include "app/LinearTransform.h"
#include "app/PictureMenu.h"
#include "app/TransformWindow.h"
#include "app/scene/CurrentScene.h"
#include "app/text/ChallengeWords.h"
#include "app/text/PageAddress.h"
#include "app/text/SceneFields.h"
#include "forms/web/WebBindings.h"
#include "i18n/Language.h"

#include <emscripten/bind.h>

#include <string>
#include <utility>

namespace {

TApplication& App() {
    static TApplication* app = new TApplication(PageBackend()); // lives as long as the page
    return *app;
}

// The language the address asked for ("?lang=de"), kept in the address the page writes back.
std::string addressLanguage;

// Starts the program with the scene of the page's address (its query, "?matrix=..."), in the
// address's language or else the first of the browser's (navigator.languages, comma-separated)
// there is. Returns why the address's settings were refused, or "" once the program runs.
std::string Start(std::string query, std::string browserLanguages) {
    SetLanguage(LanguageOfBrowser(browserLanguages));
    const TPageStart start = ReadPageAddress(query);
    if (start.refusal) return start.refusal.Why();
    addressLanguage = start.language;
    if (!addressLanguage.empty()) SetLanguage(addressLanguage);
    Scene = start.scene;
    OpenTransformAtStart = start.explore;
    if (start.challenge)
        OpenChallengeAtStart(start.challenge, start.level);
    else if (start.challenges)
        OpenChallengeAtStart(std::nullopt, 0);
    StartLinearTransform(App());
    App().Run();
    return "";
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
    emscripten::function("faultNextDraw", &FaultNextDraw);
    emscripten::function(
        "showTransform", +[] { App().HandleEvent([] { ShowTransformWindow(); }); });
    emscripten::function(
        "setAddressBase", +[](std::string base) { PageAddressBase = base; });
    emscripten::function(
        "sceneQuery", +[] {
            // A challenge played stays in the address, so that a reload or a link plays it too.
            std::string query = SceneAddressQuery(Scene);
            if (const TChallengeSession* played = ActiveChallenge())
                query += "&" + ChallengeQuery(played->challenge, played->level);
            if (!addressLanguage.empty()) query += "&lang=" + addressLanguage;
            return query;
        });
}
