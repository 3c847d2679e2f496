#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

namespace host {

class GameSession;
class ScriptRunner;

// Checks that a small child can find and hit every control: each node a touch can act on (a
// clickable or movable framework node, enabled and shown) with its on-screen box in design
// points and its nearest neighbour, flagged when a short side is under 56 points, the gap to
// the neighbour under 8, or the box not wholly inside the visible area (unless a sideways strip
// brings it in). What a full-screen mask or blocker takes first is left out; a tutorial mask whose
// window lets no target through is flagged "blocked".
class TargetAudit {
public:
    static constexpr float kMinSide = 56.f;
    static constexpr float kMinGap = 8.f;

    struct Target {
        eng::Node* node = nullptr;  // not retained: valid while the tree is
        std::string name;
        eng::Rect box;  // design points, world space
        std::string neighbour;  // "" when it is alone
        float gap = -1.f;       // to the neighbour's box, 0 when they overlap; -1 alone
        std::string flags;      // "" or a space-separated list of "small", "crowded", "outside", "blocked"
        bool scrollsIn = false;  // beside the view, where a sideways drag of the scene brings it in
    };

    // The targets under `root` against the visible area `visible`.
    static std::vector<Target> collect(eng::Node* root, const eng::Rect& visible);

    // Plays each of `scenes` for a few seconds at 4:3 and at 16:9 and prints its targets; the
    // number of flags found.
    static int run(GameSession& session, ScriptRunner& runner, const std::vector<std::string>& scenes);
};

}  // namespace host
