// The page's address, decoded and read as the page does at start, from any query; an accepted
// scene written back as the address the page shows reads back the same, typed as it was.
#include "app/text/PageAddress.h"
#include "app/text/SceneFields.h"
#include "fuzz/SceneOracle.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string query(reinterpret_cast<const char*>(data), size);
    const TPageStart start = ReadPageAddress(query);
    if (start.refusal) {
        ExpectOneLine(start.refusal.Why());
        return 0;
    }
    const TPageStart back = ReadPageAddress(SceneAddressQuery(start.scene));
    if (back.refusal) std::abort();
    ExpectSameSceneAsTyped(start.scene, back.scene);
    return 0;
}
