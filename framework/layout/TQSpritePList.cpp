/*
 * Builds a sprite with its children and rectangles from one plist. create passes a new object to
 * initFromPListFile, which clears the old state, reads the file and then applies the top level,
 * the sub-sprites and the rectangles in turn.
 */
#include "framework/layout/TQSpritePList.h"

#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/platform/PlistReader.h"

TQSpritePList* TQSpritePList::create(const std::string& path, bool lazy) {
    return eng::initOrDrop(new TQSpritePList(),
                           [&](TQSpritePList& sprite) { return sprite.initFromPListFile(path, lazy); });
}

bool TQSpritePList::initFromPListFile(const std::string& path, bool lazy) {
    if (!init()) return false;
    // Children and their names are dropped together, before reading, so an unreadable file leaves
    // no stale names.
    removeAllChildrenWithCleanup(true);
    clearPList(path);
    const eng::PlistValue dict = eng::PlistReader::readFile(path);
    if (!dict.isDictionary()) {
        eng::logContentFault(eng::LogLevel::Error, "TQSpritePList", path,
                             "not a plist node tree; showing the placeholder (%s)", path.c_str());
        loadLazySpriteTexture();
        return true;
    }
    loadSpriteFromDict(this, dict, lazy);
    loadSpritesFromDict(dict, lazy);
    loadRectsFromDict(dict);
    return true;
}

void TQSpritePList::loadVisibleSpriteTexture(bool async) {
    loadSpriteTexture(async);
    // Qualified, because a plain call would come back to this override.
    TQNodePList::loadVisibleSpriteTexture(async);
}
