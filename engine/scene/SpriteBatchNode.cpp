/*
 * Collects the quads of a tree of sprites into one buffer and hands them to the renderer in a
 * single submission, with the batch's texture, program and blend function. On each visit the
 * buffer is emptied, gather() walks the children depth first and appends their world-space quads,
 * and the result goes out in that order. Adding a child checks its texture and enlarges the buffer
 * ahead of drawing.
 */
#include "engine/scene/SpriteBatchNode.h"

#include <algorithm>

#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {
constexpr const char* kTag = "SpriteBatchNode";

// Counts the node passed in as well as its descendants, so a batch holding three childless sprites
// gives 4.
size_t countSprites(const Node* node) {
    size_t count = 1;
    for (const Node* child : node->getChildren()) count += countSprites(child);
    return count;
}
}  // namespace

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    return initOrDrop(new SpriteBatchNode(), [&](SpriteBatchNode& b) { return b.initWithTexture(texture, capacity); });
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned capacity) {
    if (!texture) {
        ENG_LOGE(kTag, "no texture (null)");
        return false;
    }
    setTexture(texture);
    assignRetained(m_program, GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionTextureColor));
    m_quads.reserve(capacity > 0 ? capacity : kDefaultCapacity);
    return true;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (m_texture) m_texture->release();
    if (m_program) m_program->release();
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    assignRetained(m_texture, texture);
    // Choosing the texture also replaces the blend function, so a custom one has to be set after
    // this call. No texture counts as premultiplied.
    bool premultiplied = !texture || texture->hasPremultipliedAlpha();
    m_blend = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite || sprite->getTexture() != m_texture) {
        ENG_LOGE(kTag, "only sprites on the batch's texture can join (%s)", child ? child->getName().c_str() : "null");
        return;
    }
    Node::addChild(child, zOrder, tag);
    reserve(countSprites(this));
}

void SpriteBatchNode::reserve(size_t quads) {
    if (quads <= m_quads.capacity()) return;
    // At least doubling keeps repeated addChild() calls from reallocating each time: a count of 30
    // against a capacity of 29 reserves 58.
    m_quads.reserve(std::max(quads, m_quads.capacity() * 2));
}

void SpriteBatchNode::gather(const Node* node, const AffineTransform& parentToWorld) {
    if (!node->isVisible()) return;
    AffineTransform toWorld = node->nodeToParentTransform().concat(parentToWorld);
    const auto& children = node->getChildren();
    size_t i = 0;
    // Children with negative z go before the node's own quad and the rest after it. The loop stops
    // at the first z of 0 or more, so it relies on the children being sorted by z.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) gather(children[i], toWorld);
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        m_quads.emplace_back();
        sprite->computeWorldQuad(toWorld, m_quads.back());
    }
    for (; i < children.size(); ++i) gather(children[i], toWorld);
}

void SpriteBatchNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible() || !m_texture) return;
    AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    m_quads.clear();
    for (const Node* child : getChildren()) gather(child, toWorld);
    renderer.submitQuads(m_texture, m_program, m_blend, m_quads.data(), m_quads.size());
}

}  // namespace eng
