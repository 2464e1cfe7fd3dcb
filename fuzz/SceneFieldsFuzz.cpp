// The Transform window's fields, from any texts: read into a scene or refused with one line
// naming a field; an accepted scene shown in the fields again reads back the same, typed as it
// was, and so does it written as the page's address.
#include "app/text/PageAddress.h"
#include "app/text/SceneFields.h"
#include "fuzz/SceneOracle.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::string> parts = SplitAtZeros(data + 1, size - 1);
    TSceneFields fields = FieldsOf(DesignScene());
    for (std::size_t i = 0; i < parts.size() && i < fields.text.size(); ++i)
        fields.text[i] = parts[i];
    fields.fit = data[0] & 1;
    TScene scene = DesignScene();
    if (const TRefusal refused = ReadSceneFields(fields, scene)) {
        ExpectOneLine(refused.Why());
        if (refused.Fields().empty()) std::abort();
        return 0;
    }
    TScene back = DesignScene();
    back.window = scene.window;
    if (ReadSceneFields(FieldsOf(scene), back)) std::abort();
    ExpectSameSceneAsTyped(scene, back);
    // Written as the page's address, each typed text as one word: the same numbers again.
    const TPageStart page = ReadPageAddress(SceneAddressQuery(scene));
    if (page.refusal) std::abort();
    ExpectSameScene(scene, page.scene);
    return 0;
}
