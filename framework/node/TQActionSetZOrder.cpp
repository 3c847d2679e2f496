/*
 * Keeps a z-order from init and sets it on the node that runs the action when updated, so one
 * action holds no node itself.
 */
#include "framework/node/TQActionSetZOrder.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

TQActionSetZOrder* TQActionSetZOrder::create(int zOrder) {
    return eng::createAutoreleased<TQActionSetZOrder>(zOrder);
}

bool TQActionSetZOrder::init(int zOrder) {
    m_zOrder = zOrder;
    return true;
}

void TQActionSetZOrder::update(float) {
    getTarget()->setZOrder(m_zOrder);
}
