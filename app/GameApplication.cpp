#include "app/GameApplication.h"

#include "app/Common.h"
#include "app/GameApplicationTimer.h"
#include "app/IDailyBonus.h"
#include "app/MarketingHooks.h"
#include "app/ScreenScale.h"
#include "app/Splash.h"
#include "app/bridge/TQUtilsTimer.h"
#include "app/utils/TQUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kDesignWidth = 1024.f;
constexpr float kDesignHeight = 768.f;

// TO_SCALE_HEIGHT of the view as it is fitted now.
void updateOverlayScale() {
    TO_SCALE_HEIGHT = eng::Director::getInstance()->getVisibleSize().height / kDesignHeight;
}

}  // namespace

GameApplication::GameApplication() : m_timer(new GameApplicationTimer()) {}

GameApplication::~GameApplication() {
    m_timer->release();
    TQUtilsTimer::destroyInstance();
    eng::AudioEngine::destroyInstance();
}

bool GameApplication::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    // No border on screens 4:3 or wider (the top and bottom are cut); a narrower, portrait
    // window shows the whole design with bars, since a station cut at its sides cannot be played.
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight, eng::ResolutionPolicy::FitWidth);
    updateOverlayScale();
    director->setAnimationInterval(1.0 / 60.0);
    director->runWithScene(Splash::scene());
    TQUtils::randomize();
    m_timer->sessionStart();
    Common::loadEffect();
    // Host answers and events reach the game through this per-frame hand-over.
    TQUtilsTimer::getInstance()->start();
    return true;
}

void GameApplication::applicationScreenSizeChanged(int widthPx, int heightPx) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size frame(static_cast<float>(widthPx), static_cast<float>(heightPx));
    if (widthPx <= 0 || heightPx <= 0 || frame == director->getFrameSize()) return;
    director->setFrameSize(frame.width, frame.height);
    updateOverlayScale();
    eng::NotificationCenter::getInstance()->postNotification(kScreenFitChangedNotification, nullptr);
}

void GameApplication::applicationDidEnterBackground() {
    eng::Director* director = eng::Director::getInstance();
    director->stopAnimation();
    director->pause();
    TQUtils::pauseMusic();
    m_backgroundTime = TQUtils::millisecond();
    // The system may end a game in the background without a word: changes a failed flush kept
    // get one more try while there is time.
    eng::UserDefault::getInstance()->flush();
}

void GameApplication::applicationWillEnterForeground() {
    eng::Director* director = eng::Director::getInstance();
    director->resume();
    director->startAnimation();
    TQUtils::resumeMusic();

    int64_t elapsed = TQUtils::millisecond() - m_backgroundTime;
    if (elapsed >= kSessionResumeMillis) {
        MarketingHooks::onSessionResumed();
        m_timer->sessionResume();
    } else {
        ENG_LOGD("TQUtils", "%s: %s %d", "applicationWillEnterForeground",
                 "session resume less than:", static_cast<int>(kSessionResumeMillis));
    }

    eng::Scene* scene = director->getRunningScene();
    if (!scene || scene->getChildren().empty()) return;
    if (auto* dailyBonus = dynamic_cast<IDailyBonus*>(scene->getChildren().front()))
        dailyBonus->checkDailyBonus();
}
