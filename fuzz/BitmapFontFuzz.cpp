// Fuzz target of bitmap-font descriptions (.fnt), read from a file as the game reads them.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/render/BMFontConfiguration.h"
#include "fuzz/FuzzSetup.h"

namespace {

const std::string& inputPath() {
    static const std::string path = [] {
        char pattern[] = "/tmp/yumbly-fuzz-XXXXXX.fnt";
        // The 4 is the length of ".fnt", which mkstemps keeps while replacing the X's. Only the
        // name is needed, so the descriptor is closed.
        int fd = ::mkstemps(pattern, 4);
        if (fd >= 0) ::close(fd);
        return std::string(pattern);
    }();
    // Registered after the path is built, so the handler runs before the string is destroyed.
    static const bool removedAtExit = (std::atexit([] { ::unlink(path.c_str()); }), true);
    (void)removedAtExit;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = fuzzText(data, size);
    if (FILE* file = std::fopen(inputPath().c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    eng::BMFontConfiguration::getOrLoad(inputPath());
    // Each input reuses one path, so without the purge the next could get this one's cached
    // result.
    eng::BMFontConfiguration::purgeCache();
    return 0;
}
