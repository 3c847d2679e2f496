#pragma once

#include <utility>

namespace eng {

// The shape of a `create` whose init has another name or several overloads:
// runs `init(*object)`; on success the object is autoreleased and returned, on failure
// it is dropped and null answered. `new` stays in the class, so constructors may be protected.
template <typename T, typename Init>
T* initOrDrop(T* object, Init&& init) {
    if (!std::forward<Init>(init)(*object)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace eng
