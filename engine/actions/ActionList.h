#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

// Gathers the arguments of a null-terminated create(a, b, c, nullptr) into a list,
// stopping at the first null.
class ActionList {
public:
    template <typename... Rest>
    static std::vector<FiniteTimeAction*> collect(FiniteTimeAction* first, Rest... rest) {
        std::vector<FiniteTimeAction*> actions;
        actions.reserve(1 + sizeof...(rest));
        bool open = true;
        auto add = [&](FiniteTimeAction* action) {
            if (!action) open = false;
            if (open) actions.push_back(action);
        };
        add(first);
        (add(toAction(rest)), ...);
        return actions;
    }

private:
    static FiniteTimeAction* toAction(FiniteTimeAction* action) { return action; }
    static FiniteTimeAction* toAction(std::nullptr_t) { return nullptr; }
};

}  // namespace eng
