// Fuzz target of the property-list reader: any bytes give a value or a null one, never a crash.

#include "engine/platform/PlistReader.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::PlistReader::readString(fuzzText(data, size), "fuzz.plist");
    return 0;
}
