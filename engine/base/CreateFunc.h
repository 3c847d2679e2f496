#pragma once

#include <utility>

namespace eng {

// The shape of every static `create`: new object, an init call, autoreleased on success;
// a failed init drops the object and answers null. T needs a public default constructor.
template <typename T, typename Init, typename... Args>
T* createAutoreleasedWith(Init init, Args&&... args) {
    T* object = new T();
    if (!(object->*init)(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The same with `bool init(args...)`.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace eng
