/*
 * Brings the game up, feeds it frames, keys and background changes, and takes it down again. The
 * start installs the clock, resource paths, settings and audio backend first, then the host and
 * its answer thread, and launches the application last. Before a frame reaches the director the
 * host is updated on the same thread, while audio-focus events travel through the answer thread.
 * The destructor frees the parts in an order that their dependencies dictate. Frame, key and
 * background calls use the host or the application without a check, so start must have run.
 */
#include "host/session/GameSession.h"

#include <cstdio>

#include "app/GameApplication.h"
#include "app/SceneRegistry.h"
#include "app/bridge/HostActionCodes.h"
#include "app/bridge/TQUtilsTimer.h"
#include "app/utils/TQUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/LiveObjects.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLContext.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePresenter.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJsonPreload.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "host/audio/MixerAudioBackend.h"
#include "host/session/DesktopHost.h"
#include "host/session/GameScenes.h"
#include "host/session/HostAnswerThread.h"

namespace host {

GameSession::GameSession(eng::GLContext& context) : m_context(context) {}

GameSession::~GameSession() {
    // GL calls act on the context that is current on this thread, and the texture and program
    // caches are destroyed further down.
    m_context.makeCurrent();
    m_app.reset();  // ends the audio engine
    // While the scheduler is there to unschedule from; joins the worker.
    TQLayerJsonPreload::destroyInstance();
    // Before the director goes: asking for it afterwards would make a new one.
    eng::FramePresenter::uninstall();
    eng::Director::destroyInstance();
    // Joining also delivers the messages still queued, so the game's callback can run during this
    // line; the current HostActions is therefore cleared afterwards.
    m_answers.reset();  // joins the host thread before the host goes away
    HostActions::setCurrent(nullptr);
    m_host.reset();
    // Objects still waiting in the pool are let go before the dispatchers and caches below are
    // destroyed.
    eng::AutoreleasePool::current().clear();
    eng::TouchDispatcher::destroyInstance();
    eng::KeypadDispatcher::destroyInstance();
    eng::NotificationCenter::destroyInstance();
    eng::UserDefault::destroyInstance();
    eng::SpriteFrameCache::destroyInstance();
    // The scenes are gone, so every cached skeleton is unused; its atlas pages go with it.
    TQSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    eng::BMFontConfiguration::purgeCache();
    TQUtils::releaseLastScreenShot();
    eng::TextureCache::destroyInstance();
    eng::GLProgramCache::destroyInstance();
    eng::Renderer::destroyInstance();
    eng::FileUtils::destroyInstance();
    // Comes last so that the report does not count objects the services above were still holding.
    eng::reportLiveObjects("at exit");
}

const char* GameSession::versionText() {
    return YUMBLY_VERSION_TEXT;
}

bool GameSession::start(const Config& config, int widthPx, int heightPx) {
    // Comes first, so that nothing started below reads the wall clock in a scripted run.
    if (config.manualClock) eng::Clock::useManual(config.startMillis);
    eng::FileUtils::getInstance()->setSearchPaths(
        {eng::FileUtils::locateResourceFolder(YUMBLY_RESOURCES_DIR)});
    if (!config.settings.empty()) {
        eng::UserDefault* store = eng::UserDefault::getInstance();
        for (const auto& [key, value] : config.settings) store->setStringForKey(key, value);
        // A failed flush is just logged: the values were already set on the store and the start
        // goes on.
        if (!store->flush())
            ENG_LOGW("GameSession", "settings from --set not written (%s)", store->getFilePath().c_str());
    }
    // Chosen before the application launches, so that launching already finds this backend.
    if (config.realAudio) eng::AudioEngine::getInstance()->setBackend(std::make_unique<MixerAudioBackend>());

    m_answers = std::make_unique<HostAnswerThread>();
    // Copied because the lambda outlives this call, while config is a reference that may not.
    bool mayQuit = config.mayQuit;
    m_host = std::make_unique<DesktopHost>(
        *m_answers, DesktopHost::Settings{versionText(), config.mayOpenUrls, [this, mayQuit] {
                                              if (mayQuit) {
                                                  requestQuit();
                                              } else {
                                                  ENG_LOGI("DesktopHost", "quit confirmed; the run goes on");
                                              }
                                          }});
    HostActions::setCurrent(m_host.get());
    registerGameScenes();
    TQLayerJsonPreload::installAsSkeletonBackend();

    eng::Director* director = eng::Director::getInstance();
    // The frame size and the presenter are in place before the application launches.
    director->setFrameSize(static_cast<float>(widthPx), static_cast<float>(heightPx));
    eng::FramePresenter::install(&m_context);
    m_app = std::make_unique<GameApplication>();
    m_app->applicationDidFinishLaunching();
    // Seeding after the launch makes the random sequence begin at the configured seed here,
    // however many numbers launching drew.
    if (config.fixedSeed) TQUtils::randomize(config.seed);
    if (config.scene.empty()) return true;

    eng::Scene* scene = SceneRegistry::create(config.scene);
    // The application is already running at this point, so a failed start still relies on the
    // destructor for its cleanup.
    if (!scene) {
        std::string known;
        for (const std::string& name : SceneRegistry::names()) known += " " + name;
        std::fprintf(stderr, "yumbly: no scene named %s (known:%s)\n", config.scene.c_str(), known.c_str());
        return false;
    }
    director->replaceScene(scene);
    return true;
}

// Shared by both kinds of frame, so that host work is done ahead of the director's step whether
// time is scripted or real.
void GameSession::beforeFrame() {
    m_host->update();
    // As a phone's host does, events keep reaching the game while its frame loop is stopped.
    if (m_inBackground) TQUtilsTimer::handleEventsInBackground();
}

void GameSession::stepFrame(float dt) {
    beforeFrame();
    eng::Director::getInstance()->stepFrame(dt);
}

void GameSession::mainLoopFrame() {
    beforeFrame();
    eng::Director::getInstance()->mainLoop();
}

void GameSession::resize(int widthPx, int heightPx) {
    m_app->applicationScreenSizeChanged(widthPx, heightPx);
}

void GameSession::resizeSurface(int widthPx, int heightPx) {
    // An empty std::function throws when called, so a control the runner did not set is tested
    // first.
    if (!m_surface.resize) {
        ENG_LOGI("GameSession", "this surface cannot change its size (%dx%d)", widthPx, heightPx);
        return;
    }
    m_surface.resize(widthPx, heightPx);
}

void GameSession::toggleFullscreen() {
    if (!m_surface.toggleFullscreen) {
        ENG_LOGI("GameSession", "no window to switch to fullscreen (headless)");
        return;
    }
    m_surface.toggleFullscreen();
}

// The flag makes a repeated call do nothing, so one switch to the background sends one pause.
// Touches are cancelled before the application is told, so no finger stays down across the pause.
// The audio event is only queued here and reaches the game later on the answer thread; drain() on
// that thread's object waits for it.
void GameSession::enterBackground() {
    if (m_inBackground) return;
    m_inBackground = true;
    eng::TouchDispatcher::getInstance()->cancelAllTouches();
    m_app->applicationDidEnterBackground();
    m_answers->post(0, "", HostAction::PauseAudio);
}

// Mirrors enterBackground: without a preceding switch to the background it does nothing, so no
// stray resume event is posted.
void GameSession::enterForeground() {
    if (!m_inBackground) return;
    m_inBackground = false;
    m_app->applicationWillEnterForeground();
    m_answers->post(0, "", HostAction::ResumeAudio);
}

void GameSession::keyBack() {
    // A true result means the dialog used the key, and the game does not see it.
    if (m_host->answerDialog(false)) return;
    eng::KeypadDispatcher::getInstance()->dispatchKey(eng::KeypadKey::Back);
}

void GameSession::keyMenu() {
    // Unlike the back key, this just looks for a dialog and leaves it open.
    if (m_host->getDialog()) return;
    eng::KeypadDispatcher::getInstance()->dispatchKey(eng::KeypadKey::Menu);
}

}  // namespace host
