#pragma once

#include <vector>

namespace eng {

class Touch;

// The common base of touch handlers, so one object can be registered (and removed) as both kinds.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
};

// Receives one touch at a time. A touch goes on to moved / ended / cancelled only to the handlers
// that claimed it by answering true from onTouchBegan.
class TargetedTouchDelegate : public virtual TouchDelegate {
public:
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

// Receives every touch of an event that no targeted handler swallowed, all at once.
class StandardTouchDelegate : public virtual TouchDelegate {
public:
    virtual void onTouchesBegan(const std::vector<Touch*>&) {}
    virtual void onTouchesMoved(const std::vector<Touch*>&) {}
    virtual void onTouchesEnded(const std::vector<Touch*>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>&) {}
};

}  // namespace eng
