#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionList.h"

namespace eng {

// Runs its parts at the same time; lasts as long as the longest. Shorter parts end on
// their own time; parts as long as the spawn follow its (eased) progress exactly.
class Spawn : public ActionInterval {
public:
    // Spawn::create(a, b, c, nullptr); the list ends at the first null.
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(ActionList::collect(first, rest...));
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;
    const char* getName() const override { return "Spawn"; }

private:
    struct Part {
        FiniteTimeAction* action;  // retained
        bool ended;
    };
    std::vector<Part> m_parts;
};

}  // namespace eng
