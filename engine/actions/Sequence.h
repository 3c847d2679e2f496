#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionList.h"

namespace eng {

// Runs its steps one after the other. A step starts in the frame the previous one
// ends, so instant steps (call-backs, show, remove) run in the frame the step before
// them finishes, and a leading zero-length step takes effect in the first frame. A step
// that stops the sequence (removing the target with cleanup, stopping its actions)
// ends it at once: the steps after it never run.
class Sequence : public ActionInterval {
public:
    // Sequence::create(a, b, c, nullptr); the list ends at the first null.
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(ActionList::collect(first, rest...));
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
    const char* getName() const override { return "Sequence"; }

private:
    std::vector<FiniteTimeAction*> m_actions;  // retained
    std::vector<double> m_ends;                // end of each step, seconds from the start
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

}  // namespace eng
