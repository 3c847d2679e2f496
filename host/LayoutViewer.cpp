/*
 * Puts one document on screen by itself and reports what it contains. The file's extension decides
 * whether it becomes a layer or a sprite tree, and whichever of m_layer and m_tree is set
 * afterwards steers the other calls. So show has to succeed before playAnimation or printRegistry
 * has something to work on. Both kinds share one path to the screen, which fits the node into the
 * visible area and replaces the running scene.
 */
#include "host/LayoutViewer.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/layout/TQSpritePList.h"
#include "host/scripted/NodeQuery.h"

namespace host {

namespace {

// Light enough to show dark art, dark enough to show white and transparent edges.
constexpr eng::Color4B kBackdrop{96, 104, 112, 255};
constexpr const char* kAll = "all";

// Shrinks the node to fit the visible area and centres it there.
void frameInView(eng::Node& node) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const eng::Size& size = node.getContentSize();
    float scale = 1.f;
    // A node without a size keeps scale 1, as the divisions below would be by zero.
    if (size.width > 0.f && size.height > 0.f)
        scale = std::min({1.f, visible.width / size.width, visible.height / size.height});
    node.setScale(scale);
    node.setPosition(0.f, 0.f);
    const eng::Rect box = node.boundingBox();
    node.setPosition(origin.x + (visible.width - box.size.width) / 2.f - box.origin.x,
                     origin.y + (visible.height - box.size.height) / 2.f - box.origin.y);
}

bool isPList(const std::string& file) {
    constexpr std::string_view kExtension = ".plist";
    // The length is tested first because the unsigned subtraction would wrap for a name shorter
    // than the extension. The comparison is case-sensitive, so "a.PLIST" counts as a layout.
    return file.size() >= kExtension.size() &&
           file.compare(file.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
}

void printWidget(std::FILE* out, int index, const std::string& name, const eng::Node* node) {
    // A registered name can come without a node; it still gets its line, so the indices stay
    // complete.
    if (!node) {
        std::fprintf(out, "%4d  %-24s (none)\n", index, name.c_str());
        return;
    }
    float x = 0.f, y = 0.f;
    NodeQuery::worldPosition(*node, x, y);
    const eng::Size& size = node->getContentSize();
    std::fprintf(out, "%4d  %-24s %-20s at %7.1f %7.1f  size %6.1f x %6.1f%s\n", index, name.c_str(),
                 NodeQuery::className(*node).c_str(), x, y, size.width, size.height,
                 node->isVisible() ? "" : "  hidden");
}

}  // namespace

bool LayoutViewer::show(const std::string& file) {
    m_file = file;
    return isPList(file) ? showTree() : showLayout();
}

bool LayoutViewer::showLayout() {
    m_layer = TQLayerJson::create(m_file);
    if (!m_layer || m_layer->getChildrenCount() == 0) {
        std::fprintf(stderr, "yumbly: the layout %s has no widgets to show\n", m_file.c_str());
        // Forgotten on failure, so that playAnimation and printRegistry find no layer instead of
        // an empty one.
        m_layer = nullptr;
        return false;
    }
    present(m_layer);
    return true;
}

bool LayoutViewer::showTree() {
    m_tree = TQSpritePList::create(m_file, false);
    if (!m_tree || m_tree->getSubNodeCount() == 0) {
        std::fprintf(stderr, "yumbly: the plist %s has no sub-sprites to show\n", m_file.c_str());
        m_tree = nullptr;
        return false;
    }
    present(m_tree);
    return true;
}

void LayoutViewer::present(eng::Node* node) {
    eng::Scene* scene = eng::Scene::create();
    scene->setName("LayoutViewer");
    scene->addChild(eng::LayerColor::create(kBackdrop));
    frameInView(*node);
    scene->addChild(node);
    eng::Director::getInstance()->replaceScene(scene);
}

bool LayoutViewer::playAnimation(const std::string& name) {
    const bool all = name == kAll;
    // A plist tree fails here too, since it leaves m_layer null. "all" skips the name check and is
    // accepted even for a layout without timelines.
    if (!m_layer || (!all && !m_layer->getAnimation(name))) {
        std::fprintf(stderr, "yumbly: %s has no timeline \"%s\"\n", m_file.c_str(), name.c_str());
        return false;
    }
    // Looping timelines have no end to wait for and do not count. If only those are played,
    // `longest` stays 0 and no replay is set up.
    float longest = 0.f;
    for (const std::string& each : m_layer->getAnimationNames()) {
        if (!all && each != name) continue;
        if (!m_layer->isAnimationLoop(each)) longest = std::max(longest, m_layer->getAnimationDuration(each));
    }
    TQLayerJson* layer = m_layer;
    // Captures by value because it runs after this method has returned, when `name` may be gone.
    auto play = [layer, name, all] {
        if (all) {
            layer->playAllAnimation(false);
        } else {
            layer->playAnimation(name, false);
        }
    };
    // Actions on a layer that has not entered its scene yet wait for it.
    layer->runAction(eng::CallFunc::create(play));
    if (longest > 0.f) {
        // The wait starts together with the first play, so it must cover the longest timeline as
        // well as the pause. One-shots of 1.5 s and 2 s under "all" start again together every 2 +
        // 1 = 3 s, the shorter one resting for 1.5 s.
        layer->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::DelayTime::create(longest + kReplayPause), eng::CallFunc::create(play)})));
    }
    return true;
}

void LayoutViewer::printRegistry(std::FILE* out) const {
    if (m_tree) {
        printTree(out);
        return;
    }
    if (!m_layer) return;
    std::fprintf(out, "layout %s: %d registered names\n", m_file.c_str(), m_layer->getSubNodeCount());
    for (int i = 0; i < m_layer->getSubNodeCount(); ++i)
        printWidget(out, i, m_layer->getSubKeyByIndex(i), m_layer->getSubNodeByIndex(i));
    for (const std::string& name : m_layer->getAnimationNames()) {
        const TQJsonAnimation* animation = m_layer->getAnimation(name);
        std::fprintf(out, "timeline %-20s %6.2f s%s, %d tracks\n", name.c_str(), animation->getDuration(),
                     animation->isLoop() ? " looping" : "", animation->getTrackCount());
    }
}

// Needs m_tree set, which printRegistry checks before calling.
void LayoutViewer::printTree(std::FILE* out) const {
    std::fprintf(out, "plist %s: %d sub-sprites, %d rectangles\n", m_file.c_str(), m_tree->getSubNodeCount(),
                 m_tree->getRectsCount());
    for (int i = 0; i < m_tree->getSubNodeCount(); ++i)
        printWidget(out, i, m_tree->getSubKeyByIndex(i), m_tree->getSubNodeByIndex(i));
    for (int i = 0; i < m_tree->getRectsCount(); ++i) {
        const eng::Rect& rect = *m_tree->getRectByIndex(i);
        std::fprintf(out, "rect %2d  %-24s at %7.1f %7.1f  size %6.1f x %6.1f\n", i,
                     m_tree->getRectKeyByIndex(i).c_str(), rect.origin.x, rect.origin.y, rect.size.width,
                     rect.size.height);
    }
}

}  // namespace host
