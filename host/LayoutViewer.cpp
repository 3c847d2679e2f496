#include "host/LayoutViewer.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "host/scripted/NodeQuery.h"

namespace host {

namespace {

// Light enough to show dark art, dark enough to show white and transparent edges.
constexpr eng::Color4B kBackdrop{96, 104, 112, 255};

// Shrinks the layer to fit the visible area and centres it there.
void frameInView(eng::Node& layer) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const eng::Size& size = layer.getContentSize();
    float scale = 1.f;
    if (size.width > 0.f && size.height > 0.f)
        scale = std::min({1.f, visible.width / size.width, visible.height / size.height});
    layer.setScale(scale);
    layer.setPosition(0.f, 0.f);
    const eng::Rect box = layer.boundingBox();
    layer.setPosition(origin.x + (visible.width - box.size.width) / 2.f - box.origin.x,
                      origin.y + (visible.height - box.size.height) / 2.f - box.origin.y);
}

}  // namespace

bool LayoutViewer::show(const std::string& file) {
    m_file = file;
    m_layer = TQLayerJson::create(file);
    if (!m_layer || m_layer->getChildrenCount() == 0) {
        std::fprintf(stderr, "yumbly: the layout %s has no widgets to show\n", file.c_str());
        m_layer = nullptr;
        return false;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->setName("LayoutViewer");
    scene->addChild(eng::LayerColor::create(kBackdrop));
    frameInView(*m_layer);
    scene->addChild(m_layer);
    eng::Director::getInstance()->replaceScene(scene);
    return true;
}

void LayoutViewer::printRegistry(std::FILE* out) const {
    if (!m_layer) return;
    std::fprintf(out, "layout %s: %d registered names\n", m_file.c_str(), m_layer->getSubNodeCount());
    for (int i = 0; i < m_layer->getSubNodeCount(); ++i) {
        const eng::Node* node = m_layer->getSubNodeByIndex(i);
        float x = 0.f, y = 0.f;
        NodeQuery::worldPosition(*node, x, y);
        const eng::Size& size = node->getContentSize();
        std::fprintf(out, "%4d  %-24s %-20s at %7.1f %7.1f  size %6.1f x %6.1f%s\n", i,
                     m_layer->getSubKeyByIndex(i).c_str(), NodeQuery::className(*node).c_str(), x, y,
                     size.width, size.height, node->isVisible() ? "" : "  hidden");
    }
}

}  // namespace host
