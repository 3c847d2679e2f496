/*
 * Creates scenes that copy the director's window size once, in init(), so that size must be known
 * beforehand.
 */
#include "engine/scene/Scene.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Director.h"

namespace eng {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
