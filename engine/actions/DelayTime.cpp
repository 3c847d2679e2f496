/*
 * Creates the wait action from its only input, the duration.
 */
#include "engine/actions/DelayTime.h"

#include "engine/base/CreateFunc.h"

namespace eng {

DelayTime* DelayTime::create(float seconds) {
    return createAutoreleased<DelayTime>(seconds);
}

}  // namespace eng
