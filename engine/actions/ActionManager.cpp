/*
 * Keeps one element per target with its running actions in slots, found through a map and stepped
 * in the order of first action. Call-backs may add or stop actions while the update loop is
 * running, so a removal only empties a slot or marks an element dead, and compaction erases them
 * outside the loop. Tick numbers hold back actions started during the current update. Dead
 * elements go to a spare list and are reused together with their map entries.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Removal lets each action stop properly; compaction then moves the dead elements to the spare
    // list, from which they are deleted.
    removeAllActions();
    compact();
    for (Element* element : m_spare) delete element;
}

// --- Frame -------------------------------------------------------------------------------

void ActionManager::update(float dt) {
    if (m_needsCompaction) compact();
    m_updating = true;
    ++m_tick;
    // Elements and slots added by call-backs during this loop carry this tick and wait.
    std::size_t elementCount = m_elements.size();
    // Access is by index because a call-back may append and move the vector's storage. The
    // elements are allocated singly, so the pointer stays valid.
    for (std::size_t e = 0; e < elementCount; ++e) {
        Element* element = m_elements[e];
        for (std::size_t i = 0; i < element->slots.size() && !element->dead && !element->paused; ++i) {
            Action* action = element->slots[i].action;
            // An action added between updates 7 and 8 carries tick 7 and steps in update 8; one
            // added during update 8 carries 8 and waits for update 9.
            if (!action || element->slots[i].startTick == m_tick) continue;
            action->step(dt);
            // A call-back may have stopped it, or stopped and restarted it on another slot.
            if (i < element->slots.size() && element->slots[i].action == action && action->isDone()) {
                removeSlot(*element, i);
            }
        }
    }
    m_updating = false;
    if (m_needsCompaction) compact();
}

// --- Running ---------------------------------------------------------------------------------

ActionManager::Element* ActionManager::findElement(const Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENG_LOGE("ActionManager", "addAction: null action or target");
        return;
    }
    // A set target marks an action as running, so one object can run on only one node at a time.
    if (action->getTarget()) {
        ENG_LOGE("ActionManager", "addAction: action already running (%s)", action->getName());
        return;
    }
    Element* element = findElement(target);
    if (!element) {
        if (m_spare.empty()) {
            element = new Element;
        } else {
            element = m_spare.back();
            m_spare.pop_back();
        }
        element->target = target;
        // The argument counts only for a target without running actions; an existing element keeps
        // its own paused state.
        element->paused = paused;
        element->dead = false;
        element->liveCount = 0;
        target->retain();
        m_elements.push_back(element);
        // A recycled element brings back its old map node, which takes the new key without an
        // allocation.
        if (element->entry) {
            element->entry.key() = target;
            element->entry.mapped() = element;
            m_byTarget.insert(std::move(element->entry));
        } else {
            m_byTarget.emplace(target, element);
        }
    }
    action->retain();
    // The slot and count are in place before the start, so code run by it already finds the
    // action.
    element->slots.push_back(Slot{action, m_tick});
    ++element->liveCount;
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Element& element, std::size_t index) {
    Action* action = element.slots[index].action;
    // Emptied before stop(), so code run by the stop cannot find and remove the action again. Not
    // erasing the slot keeps the indices of running loops valid.
    element.slots[index].action = nullptr;
    m_needsCompaction = true;
    action->stop();
    // Autoreleased: the action may be the one whose call-back is running right now.
    action->autorelease();
    // Counted down after stop(): if the last action's stop adds another, the count goes 1, 2, 1
    // and the element lives on.
    if (--element.liveCount == 0) removeElement(element);
}

void ActionManager::removeElement(Element& element) {
    element.dead = true;
    // Out of the map at once, so a new action for this node gets another element while this one
    // awaits compaction.
    element.entry = m_byTarget.extract(element.target);
    element.target->autorelease();
    m_needsCompaction = true;
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getTarget()) return;
    Element* element = findElement(action->getTarget());
    if (!element) return;
    for (std::size_t i = 0; i < element->slots.size(); ++i) {
        if (element->slots[i].action == action) {
            removeSlot(*element, i);
            return;
        }
    }
}

// Removes one action, the earliest started with this tag, even if several share it.
void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = findElement(target);
    if (!element) return;
    // Stopping an action may run code that adds actions to this target; those stay.
    std::size_t count = element->slots.size();
    for (std::size_t i = 0; i < count && !element->dead; ++i) {
        if (element->slots[i].action) removeSlot(*element, i);
    }
}

void ActionManager::removeAllActions() {
    for (std::size_t e = 0; e < m_elements.size(); ++e) {
        if (!m_elements[e]->dead) removeAllActionsFromTarget(m_elements[e]->target);
    }
}

// Erasing shifts indices, so this must not run while a loop over elements or slots is under way.
void ActionManager::compact() {
    m_needsCompaction = false;
    for (Element* element : m_elements) {
        auto& slots = element->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.action; }),
                    slots.end());
    }
    auto end = std::remove_if(m_elements.begin(), m_elements.end(), [this](Element* element) {
        if (!element->dead) return false;
        element->slots.clear();
        element->target = nullptr;
        m_spare.push_back(element);
        return true;
    });
    m_elements.erase(end, m_elements.end());
}

// --- Queries ------------------------------------------------------------------------------------

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = findElement(target);
    if (!element) return nullptr;
    for (const Slot& slot : element->slots) {
        if (slot.action && slot.action->getTag() == tag) return slot.action;
    }
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = findElement(target);
    if (!element) return 0;
    // The slot count would be too high here, as emptied slots remain until compaction.
    return element->liveCount;
}

void ActionManager::pauseTarget(Node* target) {
    // Without running actions there is no element, so the pause is not remembered. Pausing during
    // an update also holds back the target's remaining actions in that frame.
    if (Element* element = findElement(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = findElement(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = findElement(target);
    return element && element->paused;
}

}  // namespace eng
