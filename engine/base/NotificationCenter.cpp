/*
 * Keeps a flat list of observers and calls the matching ones in list order on each post. Callbacks
 * may add, remove or post again, so while a post runs the main list is neither grown nor shrunk:
 * additions wait in a second list and removals only set a flag. When the outermost post ends, the
 * second list is joined on and flagged entries are erased.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>
#include <memory>

namespace eng {

namespace {
std::unique_ptr<NotificationCenter> g_instance;
}  // namespace

NotificationCenter* NotificationCenter::getInstance() {
    if (!g_instance) g_instance.reset(new NotificationCenter());
    return g_instance.get();
}

void NotificationCenter::destroyInstance() {
    g_instance.reset();
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name,
                                     Ref* object) {
    if (!target || !selector || name.empty()) return;
    auto same = [&](const Observer& o) {
        // Flagged entries do not count as duplicates, so a callback can remove an observer and add
        // it again within the same post.
        return !o.removed && o.target == target && o.selector == selector && o.name == name &&
               o.object == object;
    };
    if (std::any_of(m_observers.begin(), m_observers.end(), same) ||
        std::any_of(m_added.begin(), m_added.end(), same)) {
        return;
    }
    (m_postDepth > 0 ? m_added : m_observers).push_back({target, selector, name, object});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (auto* list : {&m_observers, &m_added}) {
        for (Observer& observer : *list) {
            if (observer.target == target && observer.name == name) observer.removed = true;
        }
    }
    eraseRemoved();
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int count = 0;
    for (auto* list : {&m_observers, &m_added}) {
        for (Observer& observer : *list) {
            // Entries already flagged are skipped, so a repeated call during a post does not count
            // them twice.
            if (observer.target == target && !observer.removed) {
                observer.removed = true;
                ++count;
            }
        }
    }
    eraseRemoved();
    return count;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    ++m_postDepth;
    // By index: the list keeps its shape until the outermost post ends.
    for (size_t i = 0; i < m_observers.size(); ++i) {
        const Observer& observer = m_observers[i];
        if (observer.removed || observer.name != name) continue;
        // Only two different non-null objects rule a call out; a null on either side matches.
        if (object && observer.object && observer.object != object) continue;
        Ref* target = observer.target;
        SEL_CallFuncO selector = observer.selector;
        (target->*selector)(object ? object : observer.object);
    }
    // A nested post only lowers the depth, since the outer loop is still walking the list.
    if (--m_postDepth == 0) {
        m_observers.insert(m_observers.end(), m_added.begin(), m_added.end());
        m_added.clear();
        eraseRemoved();
    }
}

int NotificationCenter::getObserverCount() const {
    auto live = [](const Observer& o) { return !o.removed; };
    return static_cast<int>(std::count_if(m_observers.begin(), m_observers.end(), live) +
                            std::count_if(m_added.begin(), m_added.end(), live));
}

void NotificationCenter::eraseRemoved() {
    // Erasing during a post would shift entries under the running loop and make it skip some.
    if (m_postDepth > 0) return;
    auto removed = [](const Observer& o) { return o.removed; };
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(), removed), m_observers.end());
}

}  // namespace eng
