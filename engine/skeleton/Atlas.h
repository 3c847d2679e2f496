#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Texture2D;

enum class AtlasFormat { Alpha, Intensity, LuminanceAlpha, RGB565, RGBA4444, RGB888, RGBA8888 };
enum class AtlasFilter {
    Nearest,
    Linear,
    MipMap,
    MipMapNearestNearest,
    MipMapLinearNearest,
    MipMapNearestLinear,
    MipMapLinearLinear
};
enum class AtlasWrap { ClampToEdge, Repeat };

// One picture of an atlas. The create-page-texture hook fills `texture` and the size.
struct AtlasPage {
    std::string name;
    AtlasFormat format = AtlasFormat::RGBA8888;
    AtlasFilter minFilter = AtlasFilter::Nearest;
    AtlasFilter magFilter = AtlasFilter::Nearest;
    AtlasWrap uWrap = AtlasWrap::ClampToEdge;
    AtlasWrap vWrap = AtlasWrap::ClampToEdge;
    int width = 0;  // pixels
    int height = 0;
    Texture2D* texture = nullptr;  // owned by the hooks (retained on create, released on dispose)
};

// A named rectangle of a page. Pixel values are as packed; u/v are 0..1 with v = 0 at
// the top of the page picture. A rotated region is stored turned 90 degrees clockwise,
// so it covers `height` pixels across and `width` down.
struct AtlasRegion {
    std::string name;
    AtlasPage* page = nullptr;
    int x = 0, y = 0;                           // top-left corner in the page
    int width = 0, height = 0;                  // packed size, unrotated
    int originalWidth = 0, originalHeight = 0;  // size before blank edges were stripped
    int offsetX = 0, offsetY = 0;               // packed part inside the original, from its bottom-left
    int index = -1;
    bool rotate = false;
    float u = 0.f, v = 0.f, u2 = 0.f, v2 = 0.f;
};

// A text atlas: pages and the regions on them.
class Atlas {
public:
    // Page paths are the atlas file's folder plus the page name.
    static std::unique_ptr<Atlas> createFromFile(const std::string& path);
    // `folder` prefixes page paths ("" for pages named by full path or by a key);
    // `sourceName` only labels log lines.
    static std::unique_ptr<Atlas> createFromText(const std::string& text, const std::string& folder,
                                                 const std::string& sourceName = "text");
    ~Atlas();  // disposes of every page texture through the hook

    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Null when there is no region of that name (no log: callers decide).
    const AtlasRegion* findRegion(const std::string& name) const;
    const std::vector<std::unique_ptr<AtlasPage>>& getPages() const { return m_pages; }
    const std::vector<AtlasRegion>& getRegions() const { return m_regions; }

private:
    Atlas() = default;
    friend class AtlasParser;

    std::vector<std::unique_ptr<AtlasPage>> m_pages;
    std::vector<AtlasRegion> m_regions;
};

}  // namespace eng
