#pragma once

// A handler target that writes down every event of the nodes it watches, in order.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "framework/node/TQBase.h"

namespace yumbly::test {

class EventRecorder : public eng::Ref {
public:
    // Registers every handler; setOnClick and the move handlers also switch clickAble and
    // moveAble on, so tests set those flags afterwards.
    void watch(TQBase* node) {
        node->setOnTouchAble(this, callfuncND_selector(EventRecorder::onTouchAble));
        node->setOnClick(this, callfuncND_selector(EventRecorder::onClick));
        node->setOnDblClick(this, callfuncND_selector(EventRecorder::onDblClick));
        node->setOnBeforeMoving(this, callfuncNDBool_selector(EventRecorder::onBeforeMoving));
        node->setOnWillMoveTo(this, callfuncNDBool_selector(EventRecorder::onWillMoveTo));
        node->setOnMoving(this, callfuncND_selector(EventRecorder::onMoving));
        node->setOnMoveEnded(this, callfuncND_selector(EventRecorder::onMoveEnded));
        node->setOnTouchEnded(this, callfuncND_selector(EventRecorder::onTouchEnded));
        node->setOnTouchCancelled(this, callfuncND_selector(EventRecorder::onTouchCancelled));
        node->setOnSelected(this, callfuncN_selector(EventRecorder::onSelected));
        node->clickAble = node->moveAble = false;
    }

    // Events of one kind ("click", "moveEnded" ...), or all of them with a node name when named.
    std::vector<std::string> events;
    // What the last move, end or cancel handler received (its touch pointer cleared).
    TQTouchEvent lastEvent;
    bool answerBeforeMoving = true;
    bool answerWillMoveTo = true;
    bool clearMoveAbleOnWillMoveTo = false;  // the handler takes the node's moveAble away
    bool withNames = false;

    size_t count(const std::string& kind) const {
        size_t n = 0;
        for (const std::string& e : events) n += e == kind ? 1 : 0;
        return n;
    }
    bool has(const std::string& kind) const { return count(kind) > 0; }

private:
    void note(eng::Node* node, const char* kind) {
        events.push_back(withNames ? node->getName() + " " + kind : std::string(kind));
    }
    void keep(void* data) {
        lastEvent = *static_cast<TQTouchEvent*>(data);
        lastEvent.touch = nullptr;
    }

    void onTouchAble(eng::Node* node, void*) { note(node, "touchAble"); }
    void onClick(eng::Node* node, void*) { note(node, "click"); }
    void onDblClick(eng::Node* node, void*) { note(node, "dblClick"); }
    bool onBeforeMoving(eng::Node*, void*) { return answerBeforeMoving; }
    bool onWillMoveTo(eng::Node* node, void* data) {
        keep(data);
        if (auto* base = dynamic_cast<TQBase*>(node); base && clearMoveAbleOnWillMoveTo) base->moveAble = false;
        return answerWillMoveTo;
    }
    void onMoving(eng::Node* node, void* data) {
        keep(data);
        note(node, "moving");
    }
    void onMoveEnded(eng::Node* node, void* data) {
        keep(data);
        note(node, "moveEnded");
    }
    void onTouchEnded(eng::Node* node, void* data) {
        keep(data);
        note(node, "touchEnded");
    }
    void onTouchCancelled(eng::Node* node, void* data) {
        keep(data);
        note(node, "touchCancelled");
    }
    void onSelected(eng::Node* node) { note(node, "selected"); }
};

}  // namespace yumbly::test
