// Fuzz target of the JSON skeleton reader, its attachments resolved against a small atlas.

#include <memory>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "fuzz/FuzzSetup.h"

namespace {

// One region is upright and the other rotated, so attachments that name head or body take both
// orientations, while other names miss the atlas.
const char* const kAtlas =
    "page.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    "head\n  rotate: false\n  xy: 0, 0\n  size: 32, 32\n  orig: 32, 32\n  offset: 0, 0\n  index: -1\n"
    "body\n  rotate: true\n  xy: 32, 0\n  size: 16, 32\n  orig: 16, 32\n  offset: 0, 0\n  index: -1\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = fuzzText(data, size);
    // Built on the first run and kept for the later ones, while the reader below is new for each
    // input and carries no state over.
    static const std::unique_ptr<eng::Atlas> atlas = eng::Atlas::createFromText(kAtlas, "", "fuzz.atlas");
    eng::SkeletonJson reader(*atlas);
    reader.readSkeletonData(text, "fuzz.json");
    return 0;
}
