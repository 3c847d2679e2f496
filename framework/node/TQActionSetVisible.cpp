/*
 * Keeps a node and a visibility from init and applies them on update. init must have succeeded
 * first, since update uses the node unchecked.
 */
#include "framework/node/TQActionSetVisible.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

bool TQActionSetVisible::init(eng::Node* node, bool visible) {
    if (!node) {
        ENG_LOGE("TQActionSetVisible", "no node to show or hide (null)");
        return false;
    }
    eng::assignRetained(m_node, node);
    m_visible = visible;
    return true;
}

TQActionSetVisible::~TQActionSetVisible() {
    // Still null when init refused a null node.
    if (m_node) m_node->release();
}

void TQActionSetVisible::update(float) {
    m_node->setVisible(m_visible);
}
