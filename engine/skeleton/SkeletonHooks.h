#pragma once

#include <functional>
#include <string>

namespace eng {

struct AtlasPage;

// The three services the skeleton runtime asks of the program. They are process-wide
// and set once at start-up, before any atlas is read (atlases may be read on a worker
// thread, which only calls them).
class SkeletonHooks {
public:
    // Gives the page its texture (page.texture, retained) and its pixel size (page.width,
    // page.height). `path` is the atlas folder prefix plus the page name.
    using CreatePageTexture = std::function<void(AtlasPage& page, const std::string& path)>;
    // Releases what CreatePageTexture gave the page.
    using DisposePageTexture = std::function<void(AtlasPage& page)>;
    // Reads a whole file; false when it cannot be read.
    using ReadFile = std::function<bool(const std::string& path, std::string& contents)>;

    static void setCreatePageTexture(CreatePageTexture hook);
    static void setDisposePageTexture(DisposePageTexture hook);
    static void setReadFile(ReadFile hook);
    // Back to the defaults: no page textures (pages keep the size their atlas names) and
    // plain file reads.
    static void reset();

    static void createPageTexture(AtlasPage& page, const std::string& path);
    static void disposePageTexture(AtlasPage& page);
    static bool readFile(const std::string& path, std::string& contents);
};

}  // namespace eng
