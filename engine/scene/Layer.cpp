/*
 * Keeps a node's touch and key registrations in step with its flags and with whether it is
 * running. Setters record the wanted state at any time but reach a dispatcher only while the layer
 * runs; entering registers from the recorded state and leaving undoes it. A changed touch mode or
 * swallowing flag means removing the delegate and adding it again, while a new priority is passed
 * on in place.
 */
#include "engine/scene/Layer.h"

#include "engine/base/CreateFunc.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace eng {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    // Until the layer runs the flag alone is enough, since onEnter reads it.
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterTouches();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_touchMode == mode) return;
    m_touchMode = mode;
    reregisterTouches();
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    if (m_touchEnabled && isRunning()) TouchDispatcher::getInstance()->setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool swallows) {
    if (m_swallowsTouches == swallows) return;
    m_swallowsTouches = swallows;
    // Standard registration takes no swallow argument, so in AllAtOnce mode the value just waits
    // for a switch to OneByOne.
    if (m_touchMode == TouchMode::OneByOne) reregisterTouches();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = TouchDispatcher::getInstance();
    if (m_touchMode == TouchMode::OneByOne) {
        dispatcher->addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
    } else {
        dispatcher->addStandardDelegate(this, m_touchPriority);
    }
}

void Layer::reregisterTouches() {
    if (!m_touchEnabled || !isRunning()) return;
    unregisterTouches();
    registerWithTouchDispatcher();
}

// Removal always names this layer, so an override of registerWithTouchDispatcher has to register
// the same object, or its delegate would stay behind after onExit.
void Layer::unregisterTouches() {
    TouchDispatcher::getInstance()->removeDelegate(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        KeypadDispatcher::getInstance()->addDelegate(this);
    } else {
        KeypadDispatcher::getInstance()->removeDelegate(this);
    }
}

void Layer::onEnter() {
    if (m_touchEnabled) registerWithTouchDispatcher();
    if (m_keypadEnabled) KeypadDispatcher::getInstance()->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) unregisterTouches();
    if (m_keypadEnabled) KeypadDispatcher::getInstance()->removeDelegate(this);
    Node::onExit();
}

}  // namespace eng
