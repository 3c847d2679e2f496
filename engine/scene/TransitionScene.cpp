#include "engine/scene/TransitionScene.h"

#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace eng {

TransitionScene* TransitionScene::create(float duration, Scene* inScene) {
    return createAutoreleasedWith<TransitionScene>(&TransitionScene::initWithDuration, duration, inScene);
}

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    if (!inScene) {
        ENG_LOGE("TransitionScene", "no incoming scene");
        return false;
    }
    if (!Scene::init()) return false;
    m_duration = duration > 0.f ? duration : 0.f;
    assignRetained(m_inScene, inScene);
    return true;
}

TransitionScene::~TransitionScene() {
    if (m_inScene) m_inScene->release();
    if (m_outScene) m_outScene->release();
}

void TransitionScene::setOutScene(Scene* outScene) {
    assignRetained(m_outScene, outScene);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (m_outScene) m_outScene->onExitTransitionDidStart();
    m_inScene->onEnter();
    startEffect();
}

void TransitionScene::startEffect() {
    scheduleOnce(schedule_selector(TransitionScene::onFinishTimer), m_duration);
}

void TransitionScene::onFinishTimer(float) {
    finish();
}

void TransitionScene::finish() {
    if (m_finished) return;
    m_finished = true;
    // A transition replaced before its end (a second scene change during the fade) goes on
    // drawing under its successor; its scene entered with it and leaves with it, so handing
    // that scene over now would enter it a second time.
    if (Director::getInstance()->getRunningScene() != this) return;
    hideOutShowIn();
    Director::getInstance()->replaceScene(m_inScene);
}

void TransitionScene::hideOutShowIn() {
    m_inScene->setVisible(true);
    if (m_outScene) m_outScene->setVisible(false);
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (m_outScene) m_outScene->onExit();
    // The director makes the incoming scene the running one before the transition leaves.
    m_handedOver = Director::getInstance()->getRunningScene() == m_inScene;
    if (m_handedOver) {
        m_inScene->onEnterTransitionDidFinish();
    } else {
        m_inScene->onExitTransitionDidStart();
        m_inScene->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (m_outScene && Director::getInstance()->isSendCleanupToScene()) m_outScene->cleanup();
    if (!m_handedOver) m_inScene->cleanup();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    Scene* bottom = isInSceneOnTop() ? m_outScene : m_inScene;
    Scene* top = isInSceneOnTop() ? m_inScene : m_outScene;
    if (bottom) bottom->visit(renderer, parentToWorld);
    if (top) top->visit(renderer, parentToWorld);
    Scene::visit(renderer, parentToWorld);
}

}  // namespace eng
