/*
 * Converts between the comma-separated overlay names that --show takes and a mask of overlay bits.
 * Both directions and the refusal message go through the one table in OverlayNames, so a name
 * written by ShowListText is read back by ReadShowList to the same value. The table's order is
 * also the order of the names in both texts.
 */
#include "app/text/ShowList.h"

#include "app/scene/NumberText.h"
#include "app/scene/QuotedText.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <algorithm>

const std::vector<TOverlayName>& OverlayNames() {
    static const std::vector<TOverlayName> names{{kShowLabels, "labels", N_("Corner &names")},
                                                 {kShowGrid, "grid", N_("&Grid")},
                                                 {kShowBasis, "basis", N_("&Basis arrows")},
                                                 {kShowArea, "area", N_("Unit s&quare area")},
                                                 {kShowEigen, "eigen", N_("&Kept directions")},
                                                 {kShowSteps, "steps", N_("Each step's i&mage")}};
    return names;
}

namespace {

std::string Choices() {
    std::string list;
    for (const TOverlayName& n : OverlayNames()) {
        if (!list.empty()) list += ", ";
        list += n.name;
    }
    // TRANSLATORS: the overlays' names as --show takes them, which stay as they are.
    return Filled(_("%s, or all"), {list});
}

} // namespace

TRefusal ReadShowList(const std::string& text, unsigned& show) {
    unsigned chosen = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no comma left, find gives npos and min cuts it to the text's end: in "grid, basis"
        // the second word ends at 11, start becomes 12 and the loop stops.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string word = text.substr(start, comma - start);
        while (!word.empty() && word.front() == ' ')
            word.erase(word.begin());
        while (!word.empty() && word.back() == ' ')
            word.pop_back();
        start = comma + 1;
        // Empty words are passed over, so "grid,,basis" is accepted and an empty text chooses no
        // overlays.
        if (word.empty()) continue;
        if (word == "all") {
            chosen |= kShowAll;
            continue;
        }
        bool known = false;
        for (const TOverlayName& n : OverlayNames())
            if (word == n.name) {
                chosen |= n.overlay;
                known = true;
            }
        if (!known) {
            return Filled(_("%s is not an overlay; the overlays are %s"),
                          {QuotedText(word), Choices()});
        }
    }
    // Stored only once every word is known, so a refused list leaves show as it was.
    show = chosen;
    return {};
}

std::string ShowListText(unsigned show) {
    if ((show & kShowAll) == kShowAll) return "all";
    std::string list;
    for (const TOverlayName& n : OverlayNames())
        if (show & n.overlay) {
            if (!list.empty()) list += ',';
            list += n.name;
        }
    return list;
}
