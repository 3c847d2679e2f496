#pragma once

#include "engine/base/Color.h"
#include "engine/scene/TransitionScene.h"

namespace eng {

// Fades the outgoing scene to a colour in the first half of the duration, switches
// scenes behind the colour and fades the incoming scene in during the second half.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* inScene, const Color3B& color = Color3B::BLACK);
    bool init(float duration, Scene* inScene, const Color3B& color);

    // The colour cover drawn over both scenes (opacity 0 at the start and end).
    Node* getOverlay() const { return m_overlay; }

protected:
    void startEffect() override;

private:
    void onHalfway();
    void onFaded();
    static Node* createOverlay(const Color3B& color, const Size& size);

    Node* m_overlay = nullptr;  // a child
    Color3B m_color;
};

}  // namespace eng
