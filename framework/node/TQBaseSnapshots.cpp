// Snapshots of TQBase (position, scale, rotation, z-order, enabled) and its action shortcuts.

#include "engine/actions/Actions.h"
#include "framework/node/TQActionRemove.h"
#include "framework/node/TQActionSteps.h"
#include "framework/node/TQBase.h"

using tqsteps::afterDelay;

// --- Snapshots ------------------------------------------------------------------------------

void TQBase::saveCurrentPosition() {
    // There is one slot per property, so a second save replaces the first.
    m_savedPosition = nodeInstance()->getPosition();
}

void TQBase::restoreSavedPosition(float duration) {
    eng::Node* node = nodeInstance();
    if (duration > 0.f) {
        node->runAction(eng::MoveTo::create(duration, m_savedPosition));
    } else {
        node->setPosition(m_savedPosition);
    }
}

void TQBase::saveCurrentScale() {
    // The axes are kept apart so that a flip or an uneven scale survives the round trip; without a
    // save, a restore gives 1.
    m_savedScaleX = nodeInstance()->getScaleX();
    m_savedScaleY = nodeInstance()->getScaleY();
}

void TQBase::restoreSavedScale(float duration) {
    eng::Node* node = nodeInstance();
    if (duration > 0.f) {
        node->runAction(eng::ScaleTo::create(duration, m_savedScaleX, m_savedScaleY));
    } else {
        node->setScaleX(m_savedScaleX);
        node->setScaleY(m_savedScaleY);
    }
}

void TQBase::saveCurrentRotate() {
    m_savedRotation = nodeInstance()->getRotation();
}

void TQBase::restoreSavedRotate(float duration) {
    eng::Node* node = nodeInstance();
    if (duration > 0.f) {
        node->runAction(eng::RotateTo::create(duration, m_savedRotation));
    } else {
        node->setRotation(m_savedRotation);
    }
}

void TQBase::saveCurrentZOrder() {
    m_savedZOrder = nodeInstance()->getZOrder();
}

void TQBase::restoreSavedZOrder() {
    nodeInstance()->setZOrder(m_savedZOrder);
}

void TQBase::saveCurrentEnabled(bool recursive) {
    saveEnabledTree(recursive, false);
}

void TQBase::restoreSavedEnabled(bool recursive) {
    saveEnabledTree(recursive, true);
}

// One walk serves both directions, so save and restore visit children by the same rule. A child
// that is not a TQSprite or TQLayer is passed over together with everything below it.
void TQBase::saveEnabledTree(bool recursive, bool restore) {
    if (restore) {
        // A node that was never saved, such as a child added after the save, comes back enabled
        // because m_savedEnabled starts as true.
        m_enabled = m_savedEnabled;
    } else {
        m_savedEnabled = m_enabled;
    }
    if (recursive) forEachTQChild([restore](TQBase* child) { child->saveEnabledTree(true, restore); });
}

// --- Action shortcuts -------------------------------------------------------------------------

void TQBase::runActionRotateForever(float secondsPerTurn) {
    // Each repeat adds a full turn relative to the current rotation, so 2 seconds per turn means
    // 180 degrees a second until the action is stopped.
    nodeInstance()->runAction(eng::RepeatForever::create(eng::RotateBy::create(secondsPerTurn, 360.f)));
}

void TQBase::runActionScaleTo(float duration, float scale) {
    runActionScaleTo(duration, scale, scale);
}

void TQBase::runActionScaleTo(float duration, float scaleX, float scaleY) {
    nodeInstance()->runAction(eng::ScaleTo::create(duration, scaleX, scaleY));
}

void TQBase::runActionMoveTo(float duration, const eng::Vec2& position, float delay) {
    nodeInstance()->runAction(afterDelay(delay, eng::MoveTo::create(duration, position)));
}

void TQBase::runActionMoveTo(float duration, float x, float y, float delay) {
    runActionMoveTo(duration, eng::Vec2{x, y}, delay);
}

void TQBase::runActionMoveIn(float duration, const eng::Vec2& offset, float delay) {
    eng::Node* node = nodeInstance();
    // Must be read before the node is shifted, as it is the slide's destination. With home (100,
    // 50) and offset (0, 200) the node starts at (100, 250) and ends at (100, 50).
    const eng::Vec2 home = node->getPosition();
    node->setPosition(home + offset);
    // Keeps the shifted node out of sight during the delay; the Show at the head of the sequence
    // reveals it just before the slide.
    node->setVisible(false);
    node->runAction(
        afterDelay(delay, eng::Sequence::create({eng::Show::create(), eng::MoveTo::create(duration, home)})));
}

void TQBase::runActionMoveOut(float duration, const eng::Vec2& offset, float delay) {
    eng::Node* node = nodeInstance();
    // Taken at the call, not when the delay ends, so the node returns here even if it is moved
    // meanwhile. Calling this during another slide makes the halfway point the home.
    const eng::Vec2 home = node->getPosition();
    // Hide comes before the zero-length move so that the jump home is not seen. The node stays
    // hidden afterwards, ready for a later show at its old place.
    node->runAction(
        afterDelay(delay, eng::Sequence::create({eng::MoveTo::create(duration, home + offset),
                                                 eng::Hide::create(), eng::MoveTo::create(0.f, home)})));
}

void TQBase::runActionDelayRemove(float delay) {
    // The removal is the last step of the node's own sequence, so stopping the node's actions
    // before the delay has passed also calls off the removal.
    nodeInstance()->runAction(
        eng::Sequence::create({eng::DelayTime::create(delay), TQActionRemove::create()}));
}
