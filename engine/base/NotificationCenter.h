#pragma once

#include <string>
#include <vector>

#include "engine/base/Selectors.h"

namespace eng {

class Ref;

// Named broadcasts between objects that do not know each other ("goldChanged").
// An observer is (target, selector, name, object): with an object it only hears posts of that object
// or of none. The selector receives the posted object, or the observer's own when the post has none.
// Targets are not retained: an observer removes itself before it goes away (usually in onExit).
// During a post, a removed observer is not called any more and an added one waits for the next post.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    static void destroyInstance();

    // A second registration of the same (target, selector, name, object) is ignored.
    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* object = nullptr);
    // Removes the target's observers of `name` (whatever their object).
    void removeObserver(Ref* target, const std::string& name);
    // Removes every observer of the target; answers how many there were.
    int removeAllObservers(Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);

    int getObserverCount() const;

private:
    struct Observer {
        Ref* target;
        SEL_CallFuncO selector;
        std::string name;
        Ref* object;
        bool removed = false;
    };

    NotificationCenter() = default;
    void eraseRemoved();

    std::vector<Observer> m_observers;
    std::vector<Observer> m_added;  // observers added during a post, joined when it ends
    int m_postDepth = 0;
};

}  // namespace eng
