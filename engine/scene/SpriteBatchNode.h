#pragma once

#include <string>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

namespace eng {

class GLProgram;
class Texture2D;

// Draws sprites of one texture as one run of quads. Children must be sprites on the
// batch's texture; the batch gathers their quads (and those of their sprite children)
// in drawing order into a buffer that grows as sprites are added and is reused frame
// after frame.
class SpriteBatchNode : public Node {
public:
    static constexpr unsigned kDefaultCapacity = 29;

    static SpriteBatchNode* create(const std::string& file, unsigned capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = kDefaultCapacity);
    bool initWithTexture(Texture2D* texture, unsigned capacity);

    // Refuses (with a log line) children that are not sprites on the batch's texture.
    void addChild(Node* child, int zOrder, int tag) override;
    using Node::addChild;

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }
    // Quads the buffer holds without growing; doubles when exceeded.
    unsigned getCapacity() const { return static_cast<unsigned>(m_quads.capacity()); }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    ~SpriteBatchNode() override;

protected:
    SpriteBatchNode() = default;

private:
    void gather(const Node* node, const AffineTransform& parentToWorld);
    void reserve(size_t quads);

    Texture2D* m_texture = nullptr;  // retained
    GLProgram* m_program = nullptr;  // retained
    BlendFunc m_blend;
    std::vector<V3F_C4B_T2F_Quad> m_quads;
};

}  // namespace eng
