#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class Action;
class Node;

// Runs every action of every node, once per frame, before the scheduler's other work.
// Actions and their targets are retained while running. An action started during a
// frame's update (by a call-back) takes its first step in the next frame. Stopping an
// action takes effect at once, also from inside a call-back of the same target.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    void update(float dt);

    // Starts `action` on `target`; paused targets keep it until resumed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned int numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

private:
    struct Slot {
        Action* action;
        uint64_t startTick;  // the update that started it; it steps from the next one on
    };
    struct Element;
    using TargetMap = std::unordered_map<const Node*, Element*>;
    struct Element {
        Node* target = nullptr;
        bool paused = false;
        bool dead = false;
        unsigned int liveCount = 0;  // slots holding an action
        std::vector<Slot> slots;     // a stopped action leaves a null slot until compaction
        TargetMap::node_type entry;  // its map entry while out of the map, reused when it comes back
    };

    Element* findElement(const Node* target) const;
    void removeSlot(Element& element, std::size_t index);
    void removeElement(Element& element);
    void compact();

    std::vector<Element*> m_elements;  // order of first action
    TargetMap m_byTarget;
    std::vector<Element*> m_spare;  // recycled elements, so steady frames do not allocate
    uint64_t m_tick = 0;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

}  // namespace eng
