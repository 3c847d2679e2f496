/*
 * Turns the host's touch arrays into Touch objects and delivers them to handlers. An event passes
 * from handleHost, which converts the points, through dispatchTouches, which keeps the map of
 * touches that are down, to dispatch, which offers each touch to the targeted handlers and hands
 * what they leave to the standard ones. Registration calls queue their change; the queue is
 * applied at once when no dispatch runs, otherwise when the outermost one returns. This keeps the
 * handler lists from growing, shrinking or being reordered under a delivery loop.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

std::unique_ptr<TouchDispatcher> g_instance;

// TouchDelegate is not a Ref, so the cast searches the whole object for one. A handler that is no
// Ref gives null and its lifetime stays with its owner.
void retainDelegate(TouchDelegate* delegate) {
    if (Ref* ref = dynamic_cast<Ref*>(delegate)) ref->retain();
}

void releaseDelegate(TouchDelegate* delegate) {
    if (Ref* ref = dynamic_cast<Ref*>(delegate)) ref->release();
}

// Answers whether the touch was claimed and takes the claim away in the same step, so an end or
// cancel is reported once per claim.
bool eraseClaim(std::vector<Touch*>& claimed, Touch* touch) {
    auto it = std::find(claimed.begin(), claimed.end(), touch);
    if (it == claimed.end()) return false;
    claimed.erase(it);
    return true;
}

}  // namespace

TouchDispatcher* TouchDispatcher::getInstance() {
    if (!g_instance) g_instance.reset(new TouchDispatcher());
    return g_instance.get();
}

void TouchDispatcher::destroyInstance() {
    g_instance.reset();
}

TouchDispatcher::~TouchDispatcher() {
    for (auto& [id, touch] : m_active) touch->release();
    for (const Handler& handler : m_targeted) releaseDelegate(handler.identity());
    for (const Handler& handler : m_standard) releaseDelegate(handler.identity());
    // A queued Add already holds the reference taken in add(); the other kinds of change hold
    // none.
    for (const PendingChange& change : m_pending) {
        if (change.kind == PendingChange::Add) releaseDelegate(change.handler.identity());
    }
}

TouchDelegate* TouchDispatcher::Handler::identity() const {
    // TouchDelegate is a virtual base, so an object registered as both kinds has one such part and
    // both entries compare equal to the same pointer. The cast reads the object, so the handler
    // must still be alive.
    return targeted ? static_cast<TouchDelegate*>(targeted) : static_cast<TouchDelegate*>(standard);
}

// --- Registration -----------------------------------------------------------------------

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) return;
    Handler handler;
    handler.targeted = delegate;
    handler.priority = priority;
    handler.swallows = swallowsTouches;
    add(std::move(handler));
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate) return;
    Handler handler;
    handler.standard = delegate;
    handler.priority = priority;
    add(std::move(handler));
}

void TouchDispatcher::add(Handler handler) {
    // Numbered and retained when asked for, not when applied: the place among equal priorities
    // follows the order of the calls, and a Ref stays alive while its Add waits in the queue.
    handler.order = m_nextOrder++;
    retainDelegate(handler.identity());
    PendingChange change{PendingChange::Add, std::move(handler)};
    m_pending.push_back(std::move(change));
    if (m_dispatchDepth == 0) applyPendingChanges();
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    // Marked at once so that it hears nothing more of the dispatch in progress.
    remove(delegate);
    // Queued as well as marked: an Add made earlier in the same dispatch is not in the lists yet,
    // and this entry, applied after it, takes it out again.
    m_pending.push_back({PendingChange::Remove, {}, delegate});
    if (m_dispatchDepth == 0) applyPendingChanges();
}

void TouchDispatcher::removeAllDelegates() {
    for (Handler& handler : m_targeted) handler.removed = true;
    for (Handler& handler : m_standard) handler.removed = true;
    m_pending.push_back({PendingChange::RemoveAll, {}});
    if (m_dispatchDepth == 0) applyPendingChanges();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (!delegate) return;
    // Waits like an Add, because a new priority means a new sort and the delivery loops walk the
    // lists by index.
    m_pending.push_back({PendingChange::SetPriority, {}, delegate, priority});
    if (m_dispatchDepth == 0) applyPendingChanges();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    // Looks at the lists, not the queue: a handler added during a dispatch counts once that
    // dispatch is over, while a removed one stops counting at once.
    auto live = [delegate](const Handler& handler) {
        return !handler.removed && handler.identity() == delegate;
    };
    return std::any_of(m_targeted.begin(), m_targeted.end(), live) ||
           std::any_of(m_standard.begin(), m_standard.end(), live);
}

void TouchDispatcher::remove(TouchDelegate* delegate) {
    for (auto* list : {&m_targeted, &m_standard}) {
        for (Handler& handler : *list) {
            if (handler.identity() == delegate) handler.removed = true;
        }
    }
}

void TouchDispatcher::changePriority(TouchDelegate* delegate, int priority) {
    for (auto* list : {&m_targeted, &m_standard}) {
        for (Handler& handler : *list) {
            if (!handler.removed && handler.identity() == delegate) handler.priority = priority;
        }
    }
}

void TouchDispatcher::applyPendingChanges() {
    // Applied in the order they were asked for, so "remove then add again" leaves one registration.
    std::vector<PendingChange> changes;
    // Emptied before anything is applied: a destructor run by eraseRemoved may queue a change and
    // come back here, and must not find the old entries again.
    changes.swap(m_pending);
    for (PendingChange& change : changes) {
        switch (change.kind) {
            case PendingChange::Add: {
                auto& list = change.handler.targeted ? m_targeted : m_standard;
                TouchDelegate* delegate = change.handler.identity();
                bool present = std::any_of(list.begin(), list.end(), [delegate](const Handler& handler) {
                    return !handler.removed && handler.identity() == delegate;
                });
                if (present) {
                    ENG_LOGW("TouchDispatcher", "handler already registered (%p)",
                             static_cast<void*>(delegate));
                    // Gives back the reference add() took. The first registration stands, with its
                    // own priority and swallow flag.
                    releaseDelegate(delegate);
                } else {
                    list.push_back(std::move(change.handler));
                }
                break;
            }
            case PendingChange::Remove:
                remove(change.delegate);
                break;
            case PendingChange::RemoveAll:
                // Marks again to reach Adds queued before the RemoveAll. Add A, RemoveAll, Add B
                // in one dispatch leaves B: A enters the list and is marked, B arrives after.
                for (auto* list : {&m_targeted, &m_standard}) {
                    for (Handler& handler : *list) handler.removed = true;
                }
                break;
            case PendingChange::SetPriority:
                changePriority(change.delegate, change.priority);
                break;
        }
    }
    eraseRemoved();
    sortHandlers();
}

void TouchDispatcher::eraseRemoved() {
    for (auto* list : {&m_targeted, &m_standard}) {
        // A partition and not remove_if: the entries past `end` must stay whole, because their
        // identities are still needed for the release.
        auto end =
            std::stable_partition(list->begin(), list->end(), [](const Handler& h) { return !h.removed; });
        std::vector<TouchDelegate*> released;
        for (auto it = end; it != list->end(); ++it) released.push_back(it->identity());
        list->erase(end, list->end());
        // Released last: a handler's destructor may call back into the dispatcher.
        for (TouchDelegate* delegate : released) releaseDelegate(delegate);
    }
}

void TouchDispatcher::sortHandlers() {
    // With `order` deciding ties, no two entries of a list compare equal, so std::sort need not be
    // stable. Priorities 0, -1, 0 added in that order come out as -1, the first 0, the second 0.
    // The claims move with their entry.
    auto before = [](const Handler& a, const Handler& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    };
    std::sort(m_targeted.begin(), m_targeted.end(), before);
    std::sort(m_standard.begin(), m_standard.end(), before);
}

std::vector<TouchDispatcher::TargetedRegistration> TouchDispatcher::getTargetedInOrder() const {
    std::vector<TargetedRegistration> order;
    for (const Handler& handler : m_targeted) {
        if (!handler.removed) order.push_back({handler.targeted, handler.priority, handler.swallows});
    }
    return order;
}

// --- Dispatch -------------------------------------------------------------------------------

void TouchDispatcher::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    handleHost(TouchPhase::Began, count, ids, xs, ys);
}

void TouchDispatcher::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    handleHost(TouchPhase::Moved, count, ids, xs, ys);
}

void TouchDispatcher::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    handleHost(TouchPhase::Ended, count, ids, xs, ys);
}

void TouchDispatcher::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    handleHost(TouchPhase::Cancelled, count, ids, xs, ys);
}

void TouchDispatcher::handleHost(TouchPhase phase, int count, const int ids[], const float xs[],
                                 const float ys[]) {
    if (count <= 0 || !ids || !xs || !ys) return;
    const Director* director = Director::getInstance();
    std::vector<Vec2> locations(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        locations[static_cast<size_t>(i)] = director->convertToDesign({xs[i], ys[i]});
    dispatchTouches(phase, count, ids, locations.data());
}

void TouchDispatcher::dispatchTouches(TouchPhase phase, int count, const int ids[], const Vec2 locations[]) {
    if (count <= 0 || !ids || !locations) return;
    // Each touch of the event is held until the event is delivered, even if a handler cancels it.
    std::vector<Touch*> event;
    event.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        int id = ids[i];
        // An id listed twice in one event counts once, with its first location.
        if (std::any_of(event.begin(), event.end(), [id](const Touch* t) { return t->getID() == id; }))
            continue;
        auto active = m_active.find(id);
        if (phase == TouchPhase::Began) {
            if (active != m_active.end()) {
                ENG_LOGD("TouchDispatcher", "touch %d began again; cancelling the old one", id);
                int stale[] = {id};
                Vec2 at[] = {active->second->getLocation()};
                // Handlers hear the old touch cancelled before the new one begins. The nested call
                // erases the map entry, so `active` must not be used after it.
                dispatchTouches(TouchPhase::Cancelled, 1, stale, at);
            }
            auto* touch = new Touch(id, locations[i]);
            // Two owners, two references: the one from new belongs to m_active, this one to
            // `event`.
            touch->retain();
            m_active[id] = touch;
            event.push_back(touch);
            continue;
        }
        if (active == m_active.end()) continue;
        Touch* touch = active->second;
        touch->retain();
        touch->moveTo(locations[i]);
        // An ending touch leaves the map before handlers run, so a handler that calls
        // cancelAllTouches does not cancel it a second time. The retain above keeps it alive past
        // this release.
        if (phase != TouchPhase::Moved) {
            m_active.erase(active);
            touch->release();
        }
        event.push_back(touch);
    }
    if (!event.empty()) dispatch(phase, event);
    for (Touch* touch : event) touch->release();
}

void TouchDispatcher::cancelAllTouches() {
    if (m_active.empty()) return;
    std::vector<int> ids;
    std::vector<Vec2> locations;
    // Copied out first, because dispatchTouches erases from m_active. One call for all ids lets
    // standard handlers hear a single cancel for the group.
    for (const auto& [id, touch] : m_active) {
        ids.push_back(id);
        locations.push_back(touch->getLocation());
    }
    dispatchTouches(TouchPhase::Cancelled, static_cast<int>(ids.size()), ids.data(), locations.data());
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Touch*>& touches) {
    // A handler may start a nested dispatch, for example through cancelAllTouches. The depth then
    // runs 1, 2, 1, 0, and the queue is applied at 0, when no loop over the lists is still
    // running.
    ++m_dispatchDepth;
    std::vector<Touch*> unswallowed;
    for (Touch* touch : touches) {
        bool swallowed = false;
        deliverTargeted(phase, touch, swallowed);
        // If an event holds touches A and B and a swallowing handler claimed A, the standard
        // handlers get a list with B alone.
        if (!swallowed) unswallowed.push_back(touch);
    }
    if (!unswallowed.empty()) deliverStandard(phase, unswallowed);
    if (--m_dispatchDepth == 0 && !m_pending.empty()) applyPendingChanges();
}

void TouchDispatcher::deliverTargeted(TouchPhase phase, Touch* touch, bool& swallowed) {
    // Indexes, not iterators: handlers never change the list's shape during a dispatch, but a
    // handler's own entry is looked up again after its callback.
    for (size_t i = 0; i < m_targeted.size(); ++i) {
        if (m_targeted[i].removed) continue;
        TargetedTouchDelegate* delegate = m_targeted[i].targeted;
        bool swallows = m_targeted[i].swallows;
        if (phase == TouchPhase::Began) {
            if (!delegate->onTouchBegan(touch)) continue;
            // Checked again because the handler may have removed itself in the callback; it then
            // gets no claim. The claim is a plain pointer and retains nothing.
            if (!m_targeted[i].removed) m_targeted[i].claimed.push_back(touch);
            if (swallows) {
                swallowed = true;
                return;
            }
            continue;
        }
        // Every claimer hears the rest of its touch, even when priorities changed since it began.
        if (phase == TouchPhase::Moved) {
            if (std::find(m_targeted[i].claimed.begin(), m_targeted[i].claimed.end(), touch) ==
                m_targeted[i].claimed.end()) {
                continue;
            }
            delegate->onTouchMoved(touch);
        } else {
            if (!eraseClaim(m_targeted[i].claimed, touch)) continue;
            if (phase == TouchPhase::Ended) {
                delegate->onTouchEnded(touch);
            } else {
                delegate->onTouchCancelled(touch);
            }
        }
        // Unlike a beginning touch, the loop goes on after a swallowing handler, because a handler
        // further down may hold a claim too.
        swallowed = swallowed || swallows;
    }
}

void TouchDispatcher::deliverStandard(TouchPhase phase, const std::vector<Touch*>& touches) {
    for (size_t i = 0; i < m_standard.size(); ++i) {
        // Checked for each handler, since an earlier callback may have removed this one. A removed
        // entry keeps its reference until the queue is applied, so a Ref can remove itself in its
        // callback and still return from it.
        if (m_standard[i].removed) continue;
        StandardTouchDelegate* delegate = m_standard[i].standard;
        switch (phase) {
            case TouchPhase::Began:
                delegate->onTouchesBegan(touches);
                break;
            case TouchPhase::Moved:
                delegate->onTouchesMoved(touches);
                break;
            case TouchPhase::Ended:
                delegate->onTouchesEnded(touches);
                break;
            case TouchPhase::Cancelled:
                delegate->onTouchesCancelled(touches);
                break;
        }
    }
}

}  // namespace eng
