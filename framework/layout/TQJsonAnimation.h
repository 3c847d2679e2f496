#pragma once

#include <vector>

namespace eng {
class Action;
class Node;
}  // namespace eng

// One named timeline of a layout document: for every kept track, the widget it animates and the
// action built from the track's key frames. Each track's action carries the track's tag, which is
// how the timeline finds, stops and queries it on its widget.
//
// Both the widgets and the actions are retained, so a track never runs on a freed node; neither
// points back at the layout, so a screen, its timelines and their widgets go together.
class TQJsonAnimation {
public:
    TQJsonAnimation(float duration, bool loop) : m_duration(duration), m_loop(loop) {}
    ~TQJsonAnimation();
    TQJsonAnimation(const TQJsonAnimation&) = delete;
    TQJsonAnimation& operator=(const TQJsonAnimation&) = delete;

    // Appends a track; both are retained. `action` must carry the track's tag.
    void addTrack(eng::Node* node, eng::Action* action);

    // Runs every track from its beginning. Before any starts, each widget loses all its actions
    // (stopAll) or only those carrying its track's tag, so a playing timeline restarts.
    void playAnimation(bool stopAll);
    // Stops every action carrying a track's tag on that track's widget.
    void stopAnimation();
    // True while some track's widget runs an action with that track's tag.
    bool isAnimationPlaying() const;

    // Tracks of `from` animate `to` from now on (a widget replaced through the registry).
    void retargetNode(eng::Node* from, eng::Node* to);

    // Seconds until the longest track ends.
    float getDuration() const { return m_duration; }
    bool isLoop() const { return m_loop; }
    int getTrackCount() const { return static_cast<int>(m_tracks.size()); }
    eng::Node* getTrackNode(int index) const;

private:
    struct Track {
        eng::Node* node;      // retained
        eng::Action* action;  // retained
    };

    static void stopTrack(const Track& track);

    std::vector<Track> m_tracks;
    float m_duration;
    bool m_loop;
};
