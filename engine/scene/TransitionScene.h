#pragma once

#include "engine/scene/Scene.h"

namespace eng {

// A scene shown while the director changes from the running (outgoing) scene to an
// incoming one. The director hands it the outgoing scene when it starts.
//
// Lifecycle through a transition:
//   start:  outgoing onExitTransitionDidStart, incoming onEnter
//   finish: (next frame) outgoing onExit, incoming onEnterTransitionDidFinish,
//           outgoing cleanup; the incoming scene becomes the running scene.
// Replaced before it finished, it takes both scenes out with it.
class TransitionScene : public Scene {
public:
    // A plain cut after `duration` seconds.
    static TransitionScene* create(float duration, Scene* inScene);
    bool initWithDuration(float duration, Scene* inScene);
    ~TransitionScene() override;

    Scene* getInScene() const { return m_inScene; }
    Scene* getOutScene() const { return m_outScene; }
    float getDuration() const { return m_duration; }
    bool isFinished() const { return m_finished; }

    // Called by the director as the transition becomes the running scene.
    void setOutScene(Scene* outScene);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // Draws the scenes (the one on top last), then the transition's own children.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // Starts the effect; it must end by calling finish(). The default waits the duration.
    virtual void startEffect();
    // Shows the incoming scene only and asks the director to make it the running scene.
    void finish();
    void hideOutShowIn();
    virtual bool isInSceneOnTop() const { return true; }

private:
    void onFinishTimer(float dt);

    Scene* m_inScene = nullptr;   // retained
    Scene* m_outScene = nullptr;  // retained
    float m_duration = 0.f;
    bool m_finished = false;
    bool m_handedOver = false;
};

}  // namespace eng
