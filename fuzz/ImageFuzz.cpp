// Fuzz target of picture decoding (PNG and JPEG); declared sizes past the cap must be refused
// before their pixels are allocated, which libFuzzer's -rss_limit_mb and -malloc_limit_mb watch.

#include "engine/render/Image.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzQuietLog();
    if (eng::Image* image = eng::Image::decode(data, size, "fuzz")) image->release();
    return 0;
}
