#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace eng {

class PlistValue;
class SpriteFrame;
class Texture2D;

// Sprite frames by name, read from sprite-sheet property lists (sheet formats 0 to 3:
// frame rectangle, offset, rotation, untrimmed size, aliases in format 3).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // The texture is the sheet's metadata textureFileName beside the plist, else the
    // plist's name with ".png". False (one log line naming the file) when the plist or
    // its picture is missing or malformed. A sheet already read is not read again, unless a
    // sheet read since took one of its frame names: the screen asking for it draws from it.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Retains the frame under `name`, replacing any frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when unknown (logged once per name).
    SpriteFrame* spriteFrameByName(const std::string& name);
    // Whether a frame (or alias) of that name is known; logs nothing.
    bool hasSpriteFrame(const std::string& name) const { return findFrame(name) != nullptr; }

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames a sheet defined.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Removes them and lets the texture cache go of the sheet's picture: the sprites showing it keep
    // it until they go, and a later read loads the sheet again.
    void dropSheet(const std::string& plist, const std::string& picture);
    // Drops frames only the cache still holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getFrameCount() const { return m_frames.size(); }

    ~SpriteFrameCache();

private:
    SpriteFrameCache() = default;
    bool readSheet(const std::string& plist, const PlistValue& root, Texture2D* texture);
    SpriteFrame* findFrame(const std::string& name) const;

    std::unordered_map<std::string, SpriteFrame*> m_frames;  // retained
    std::unordered_map<std::string, std::string> m_aliases;  // alias -> frame name
    std::unordered_set<std::string> m_loadedSheets;          // full paths
    std::unordered_map<std::string, std::string> m_sheetOf;  // frame name -> full path of the sheet it is from
    std::unordered_set<std::string> m_reportedNames;
};

}  // namespace eng
