// Fuzz target of particle descriptions: a property list read and turned into an emitter's settings.

#include "engine/platform/PlistReader.h"
#include "engine/scene/ParticleEmitterConfig.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::PlistValue plist = eng::PlistReader::readString(fuzzText(data, size), "fuzz.plist");
    eng::ParticleEmitterConfig config;
    eng::ParticleEmitterConfig::fromPlist(plist, config);
    return 0;
}
