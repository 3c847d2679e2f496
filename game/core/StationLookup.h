#pragma once

#include <string>

namespace eng {
class LabelTTF;
class Node;
}  // namespace eng
class TQLayerJson;
class TQSprite;

// Finds the layout nodes a station needs by name. Every node that is missing or of another class is
// logged with the station's layout file; complete() says whether all of them were found.
class StationLookup {
public:
    StationLookup(TQLayerJson* layout, std::string layoutFile);

    eng::Node* node(const std::string& name);
    TQSprite* sprite(const std::string& name);
    eng::LabelTTF* label(const std::string& name);

    bool complete() const { return m_complete; }

private:
    template <typename T>
    T* require(T* found, const std::string& name);

    TQLayerJson* m_layout;
    std::string m_layoutFile;
    bool m_complete = true;
};
