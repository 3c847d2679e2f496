#pragma once

#include <cstdio>
#include <string>

namespace eng {
class Node;
}
class TQLayerJson;
class TQSpritePList;

namespace host {

// Shows one layout document or plist node tree (a ".plist" file) alone, for content work
// (`yumbly --layout FILE [--animation NAME]`): centred on a grey backdrop in a scene of its own,
// shrunk to fit the visible area (never enlarged), with a list of its names. Main thread; the
// running scene keeps what it shows alive.
class LayoutViewer {
public:
    // Frames a headless look needs: one to enter the scene, one to draw it.
    static constexpr int kSettleFrames = 2;
    // Pause before one-shot timelines play again, in seconds.
    static constexpr float kReplayPause = 1.f;

    // Replaces the running scene with the document; false (one line on stderr) when it gave
    // nothing to show.
    bool show(const std::string& file);
    // Plays the layout's timeline `name` ("all": every one) from the next frame on, and again
    // kReplayPause after the one-shot ones end; false (one line on stderr) for a name the
    // document does not define or a plist tree.
    bool playAnimation(const std::string& name);
    // One line per registered name, in registration order (index, name, class, world position,
    // size and visibility), then one per timeline; for a plist tree its sub-sprites and rectangles.
    void printRegistry(std::FILE* out) const;

private:
    bool showLayout();
    bool showTree();
    void present(eng::Node* node);
    void printTree(std::FILE* out) const;

    TQLayerJson* m_layer = nullptr;
    TQSpritePList* m_tree = nullptr;
    std::string m_file;
};

}  // namespace host
