#pragma once

#include <string>

namespace eng {
struct AtlasPage;
}

// The program's three services for the skeleton runtime. A page picture is the slot-texture
// registry's texture under the page path, else the texture cache's (loading the file; a missing
// picture shows the cache's placeholder, its path logged once); files are read through the file
// utilities' search paths. The skeleton cache and the skeleton node install them on first use.
class TQSkeletonHooks {
public:
    // Once per process, from any thread; later calls do nothing.
    static void install();

    static void createPageTexture(eng::AtlasPage& page, const std::string& path);
    static void disposePageTexture(eng::AtlasPage& page);
    static bool readFile(const std::string& path, std::string& contents);
};
