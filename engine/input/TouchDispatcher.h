#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"

namespace eng {

class Touch;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Routes the host's touches to registered handlers.
//
// Order: targeted handlers first, by priority (lower values are asked first; equal priorities in
// registration order), then standard handlers in the same order. A touch that begins is offered to
// each targeted handler until one that swallows claims it; moved / ended / cancelled go only to the
// handlers that claimed that touch. Standard handlers receive the touches of the event that no
// claiming, swallowing handler took.
//
// Changes during a dispatch: a handler removed while touches are being delivered gets nothing more
// from that moment; additions and priority changes take effect when the outermost dispatch returns.
// Handlers that are Refs are retained while registered.
class TouchDispatcher {
public:
    static TouchDispatcher* getInstance();
    static void destroyInstance();
    ~TouchDispatcher();

    // --- Registration ---
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    // Removes the handler from both kinds of registration.
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    // Keeps the handler's place among equal priorities (its registration order).
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;

    // --- Host entry points: window pixels, origin top-left, converted through the director's view ---
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);

    // The same in design points (headless runner, tests). Ids of touches that are not down are
    // ignored by moved / ended / cancelled; a began for an id that is still down cancels it first.
    void dispatchTouches(TouchPhase phase, int count, const int ids[], const Vec2 locations[]);
    // Cancels every touch that is down (an interruption from the host).
    void cancelAllTouches();
    size_t getActiveTouchCount() const { return m_active.size(); }

    // --- Inspection (developer tools such as the touch-target audit) ---
    struct TargetedRegistration {
        TargetedTouchDelegate* delegate;
        int priority;
        bool swallows;
    };
    // The targeted handlers in the order a beginning touch is offered to them.
    std::vector<TargetedRegistration> getTargetedInOrder() const;

private:
    struct Handler {
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        int priority = 0;
        bool swallows = false;
        uint64_t order = 0;    // registration order, the tie-break of equal priorities
        bool removed = false;  // removed during a dispatch; erased afterwards
        std::vector<Touch*> claimed;
        TouchDelegate* identity() const;
    };
    struct PendingChange {
        enum Kind { Add, Remove, RemoveAll, SetPriority } kind;
        Handler handler;  // Add: the new registration; otherwise the delegate in `targeted`/`standard`
        TouchDelegate* delegate = nullptr;
        int priority = 0;
    };

    TouchDispatcher() = default;
    void handleHost(TouchPhase phase, int count, const int ids[], const float xs[], const float ys[]);
    void dispatch(TouchPhase phase, const std::vector<Touch*>& touches);
    void deliverTargeted(TouchPhase phase, Touch* touch, bool& swallowed);
    void deliverStandard(TouchPhase phase, const std::vector<Touch*>& touches);
    void add(Handler handler);
    void remove(TouchDelegate* delegate);
    void changePriority(TouchDelegate* delegate, int priority);
    void eraseRemoved();
    void applyPendingChanges();
    void sortHandlers();

    std::vector<Handler> m_targeted;
    std::vector<Handler> m_standard;
    std::vector<PendingChange> m_pending;
    std::map<int, Touch*> m_active;  // retained, by id
    uint64_t m_nextOrder = 0;
    int m_dispatchDepth = 0;
};

}  // namespace eng
