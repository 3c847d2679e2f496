/*
 * Builds a layer from a plist in a fixed order: old children and names go first, then the top
 * dictionary is applied to the layer itself, then its sub-sprites and rectangles are loaded.
 */
#include "framework/layout/TQLayerPList.h"

#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/platform/PlistReader.h"

TQLayerPList* TQLayerPList::create(const std::string& path, bool lazy) {
    return eng::initOrDrop(new TQLayerPList(),
                           [&](TQLayerPList& layer) { return layer.initFromPListFile(path, lazy); });
}

bool TQLayerPList::initFromPListFile(const std::string& path, bool lazy) {
    if (!init()) return false;
    // Names find children by tag, so a child left from an earlier load could answer for a new
    // name.
    removeAllChildrenWithCleanup(true);
    clearPList(path);
    const eng::PlistValue dict = eng::PlistReader::readFile(path);
    if (!dict.isDictionary()) {
        eng::logContentFault(eng::LogLevel::Error, "TQLayerPList", path,
                             "not a plist node tree; the layer stays empty (%s)", path.c_str());
        return true;
    }
    applyAttributes(this, dict);
    loadSpritesFromDict(dict, lazy);
    loadRectsFromDict(dict);
    return true;
}
