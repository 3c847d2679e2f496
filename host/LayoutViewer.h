#pragma once

#include <cstdio>
#include <string>

class TQLayerJson;

namespace host {

// Shows one layout document alone, for content work (`yumbly --layout FILE`): the layout centred on
// a grey backdrop in a scene of its own, shrunk to fit the visible area (never enlarged), and a list
// of its registered names. Main thread; the running scene keeps the layout alive.
class LayoutViewer {
public:
    // Frames a headless look needs: one to enter the scene, one to draw it.
    static constexpr int kSettleFrames = 2;

    // Replaces the running scene with the layout; false (one line on stderr) when the document
    // gave no widget at all.
    bool show(const std::string& file);
    // One line per registered name, in registration order: index, name, class, world position,
    // size and visibility.
    void printRegistry(std::FILE* out) const;

private:
    TQLayerJson* m_layer = nullptr;
    std::string m_file;
};

}  // namespace host
