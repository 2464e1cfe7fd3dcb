#include "app/LanguageChoice.h"

#include "app/ChallengesWindow.h"
#include "app/ScenePicture.h"
#include "app/TransformWindow.h"
#include "forms/Application.h"
#include "forms/Menus.h"
#include "forms/StdCtrls.h"
#include "i18n/Catalogue.h"
#include "i18n/CurrentCatalogue.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::array<std::string_view, 6> kNames = {
    "English", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol", "Portugu\u00eas (Brasil)", "Italiano"};

// Where a text sits: its component, which of the component's texts, which item of a list.
using TTextPlace = std::tuple<const void*, int, std::size_t>;
struct TSaid {
    std::string english; // as marked in the code
    std::string said;    // as the language last chosen says it
};
// The English each text last said stood for: two texts the one language says alike ("&Redo" and
// "Red&o") are each given back their own.
std::map<TTextPlace, TSaid>& Remembered() {
    static std::map<TTextPlace, TSaid> remembered;
    return remembered;
}

// A text as the language now says it, from its words in the one before: the English it was
// remembered for, else the English the catalogue of that language names. A text of no catalogue
// (the design's own, a number, a name) stays as it is.
class TRetranslation {
public:
    explicit TRetranslation(const TCatalogue* before) : before_(before) {}

    std::string Said(const TTextPlace& place, const std::string& text) const {
        if (text.empty()) return text;
        TSaid& remembered = Remembered()[place];
        if (remembered.said != text || remembered.english.empty()) {
            remembered.english = text;
            if (before_)
                for (const TCatalogueEntry& e : before_->entries)
                    if (text == e.text) {
                        remembered.english = e.english;
                        break;
                    }
        }
        remembered.said = Translate(remembered.english.c_str());
        return remembered.said;
    }

    void Retranslate(TComponent& component) const {
        const void* at = &component;
        if (auto* control = dynamic_cast<TControl*>(&component)) {
            control->SetCaption(Said({at, 0, 0}, control->Caption()));
            control->SetHint(Said({at, 1, 0}, control->Hint()));
            control->SetAccessibleName(Said({at, 2, 0}, control->AccessibleName));
            if (auto* combo = dynamic_cast<TComboBox*>(control)) {
                std::vector<std::string> items;
                for (const std::string& item : combo->Items())
                    items.push_back(Said({at, 3, items.size()}, item));
                if (items != combo->Items()) {
                    const int chosen = combo->ItemIndex();
                    combo->SetItems(std::move(items));
                    combo->SetItemIndex(chosen);
                }
            }
        }
        if (auto* item = dynamic_cast<TMenuItem*>(&component))
            item->Caption = Said({at, 0, 0}, item->Caption);
        for (TComponent* owned : component.Components())
            Retranslate(*owned);
    }

private:
    const TCatalogue* before_;
};

} // namespace

std::span<const std::string_view> LanguageNames() {
    return kNames;
}

bool ChooseLanguage(std::string_view code) {
    const TCatalogue* before = CurrentCatalogue();
    if (!SetLanguage(code)) return false;
    if (CurrentCatalogue() == before) return true;
    const TRetranslation retranslation(before);
    for (const auto& form : TApplication::Current().Forms())
        retranslation.Retranslate(*form);
    // What the windows compose from the scene is composed again.
    if (TransformWindow) TransformWindow->LanguageChanged();
    if (ChallengesWindow) ChallengesWindow->LanguageChanged();
    // The overlays' words are drawn in the language; the description follows the picture.
    if (const TScene* shown = PictureScene()) {
        const TScene scene = *shown;
        DrawSceneAfresh(scene);
    }
    return true;
}
