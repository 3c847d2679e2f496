/*
 * Each typed getter passes the layout's answer through require, which reports a null and hands the
 * pointer on unchanged. A null layout takes the same path, so a request on it counts as a missing
 * node.
 */
#include "game/core/StationLookup.h"

#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelTTF.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"

StationLookup::StationLookup(TQLayerJson* layout, std::string layoutFile)
    : m_layout(layout), m_layoutFile(std::move(layoutFile)) {}

template <typename T>
T* StationLookup::require(T* found, const std::string& name) {
    if (!found) {
        eng::logContentConsequence(eng::LogLevel::Error, "Station", {m_layoutFile},
                                   "layout node missing or of another class (%s %s)", m_layoutFile.c_str(),
                                   name.c_str());
        // Nothing sets this back to true, so a station can make all its lookups first and test
        // complete() once.
        m_complete = false;
    }
    return found;
}

eng::Node* StationLookup::node(const std::string& name) {
    return require(m_layout ? m_layout->getSubNodeByKey(name) : nullptr, name);
}

TQSprite* StationLookup::sprite(const std::string& name) {
    return require(m_layout ? m_layout->getSubSpriteByKey(name) : nullptr, name);
}

eng::LabelTTF* StationLookup::label(const std::string& name) {
    return require(m_layout ? m_layout->getSubLabelByKey(name) : nullptr, name);
}
