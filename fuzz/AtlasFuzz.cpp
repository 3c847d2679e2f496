// Fuzz target of the text atlas reader (no page textures: the hooks keep their defaults).

#include "engine/skeleton/Atlas.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Atlas::createFromText(fuzzText(data, size), "", "fuzz.atlas");
    return 0;
}
