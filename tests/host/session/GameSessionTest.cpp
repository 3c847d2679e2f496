/*
 * Starts whole game sessions on the shared off-screen context and checks what must hold across
 * resizes, background trips and the end of a session. A session is started at a given size with a
 * manual clock and a fixed seed, then stepped frame by frame, with host answers drained before
 * each step. The resize tests record where the fitted parts are after a fresh start and demand the
 * same after a resize. The others watch shared services such as the texture cache, the audio
 * backend and the live object count.
 */
#include "host/session/GameSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "app/ScreenScale.h"
#include "app/bridge/HostActionCodes.h"
#include "app/utils/TQUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Ref.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/layout/TQLayerJsonPreload.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "game/core/Gold.h"
#include "game/core/PBase.h"
#include "game/home/Welcome.h"
#include "host/session/HostAnswerThread.h"
#include "tests/support/HeadlessGLFixture.h"
#include "tests/support/TempFolder.h"
#include "uikit/ZVPopupMenu.h"

namespace {

using eng::Rect;
using eng::Size;
using eng::Vec2;

// Where a station's screen-fitted parts are, as the player sees them.
struct StationFit {
    Vec2 visibleOrigin;
    Size visibleSize;
    float overlayScale = 0.f;
    Vec2 layoutAt;
    float layoutScale = 0.f;
    Vec2 landscapeAt;
    float landscapeScale = 0.f;
    Vec2 goldAt;
    float goldScale = 0.f;
    Rect goldBox;
    Rect menuBox;  // the menu's main item, world space
};

// Places are compared with a tolerance of 0.01, since a resized scene may reach the same spot
// through different rounding; scales must agree as floats.
void expectSameFit(const StationFit& a, const StationFit& b) {
    auto near = [](const Vec2& p, const Vec2& q) { return p.distance(q) < 0.01f; };
    EXPECT_TRUE(near(a.visibleOrigin, b.visibleOrigin));
    EXPECT_EQ(a.visibleSize, b.visibleSize);
    EXPECT_FLOAT_EQ(a.overlayScale, b.overlayScale);
    EXPECT_TRUE(near(a.layoutAt, b.layoutAt));
    EXPECT_FLOAT_EQ(a.layoutScale, b.layoutScale);
    EXPECT_NEAR(a.landscapeAt.y, b.landscapeAt.y, 0.01f);  // x moves with the scroll's time
    EXPECT_FLOAT_EQ(a.landscapeScale, b.landscapeScale);
    EXPECT_TRUE(near(a.goldAt, b.goldAt));
    EXPECT_FLOAT_EQ(a.goldScale, b.goldScale);
    EXPECT_TRUE(near(a.menuBox.origin, b.menuBox.origin));
    EXPECT_NEAR(a.menuBox.size.width, b.menuBox.size.width, 0.01f);
}

// Testing two opposite corners is enough, because both boxes are upright rectangles.
bool inside(const Rect& box, const Rect& area) {
    return area.containsPoint(box.origin) && area.containsPoint({box.getMaxX(), box.getMaxY()});
}

// A notification observer that counts.
class Listener : public eng::Ref {
public:
    // The notification's object is ignored; only the number of calls matters.
    void onNotification(eng::Ref*) { ++heard; }
    int heard = 0;
};

// Whole game sessions as the runners make them, on the shared off-screen context.
class GameSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_context = yumbly::test::HeadlessGLFixture::context();
        // After a skip TearDown still runs, so it checks the context before using it.
        if (!m_context) GTEST_SKIP() << "no headless EGL context";
        ::setenv("YUMBLY_DATA_DIR", m_data.path().c_str(), 1);
    }
    void TearDown() override {
        // The session was built on the context, so it ends before the context changes size. The
        // context is shared with other tests and goes back to its standard size.
        m_session.reset();
        if (m_context)
            m_context->resize(yumbly::test::HeadlessGLFixture::kWidth,
                              yumbly::test::HeadlessGLFixture::kHeight);
        ::unsetenv("YUMBLY_DATA_DIR");
    }

    void start(const char* scene, int width, int height) {
        // The old session must be gone before the new one is made, as both work on the same
        // director and other shared instances.
        m_session.reset();
        ASSERT_TRUE(m_context->resize(width, height));
        m_session = std::make_unique<host::GameSession>(*m_context);
        host::GameSession::Config config;
        config.scene = scene;
        // The manual clock and the fixed seed make two starts comparable: game time moves only
        // with the frames stepped here, and random choices repeat.
        config.manualClock = true;
        config.fixedSeed = true;
        ASSERT_TRUE(m_session->start(config, width, height));
        frames(2);
    }
    // What the headless runner's resize does.
    void resize(int width, int height) {
        // The drawing surface changes first, so that the session finds it at the new size when it
        // fits the scene.
        ASSERT_TRUE(m_context->resize(width, height));
        m_session->resize(width, height);
        frames(1);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Answers are handed over before the step, so whatever a test posts takes effect
            // within the next frame.
            m_session->answers().drain();
            m_session->stepFrame(1.f / 60.f);
        }
    }
    // Takes the first child of the running scene. The result is null when there is no scene, when
    // it is empty, or when that child is no PBase.
    static PBase* station() {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<PBase*>(scene->getChildren().front())
                                                      : nullptr;
    }
    static StationFit stationFit() {
        StationFit fit;
        eng::Director* director = eng::Director::getInstance();
        fit.visibleOrigin = director->getVisibleOrigin();
        fit.visibleSize = director->getVisibleSize();
        fit.overlayScale = TO_SCALE_HEIGHT;
        PBase* base = station();
        // Without a station only the visible area and the overlay scale are filled in; the rest
        // keeps its defaults.
        if (!base) return fit;
        fit.layoutAt = base->getSceneJson()->getPosition();
        fit.layoutScale = base->getSceneJson()->getScale();
        fit.landscapeAt = base->getWindowBg()->getPosition();
        fit.landscapeScale = base->getWindowBg()->getScale();
        fit.goldAt = base->getGoldView()->getPosition();
        fit.goldScale = base->getGoldView()->getScale();
        fit.goldBox = base->getGoldView()->boundingBox();
        if (eng::Node* menu = base->getPopupMenu()->getItemByTag(PBase::kMenuTag)) {
            const Rect box = menu->boundingBox();
            // The bounding box is in the coordinates of the item's parent, so its origin is
            // converted through that parent before it can be compared with the visible area.
            fit.menuBox = Rect(menu->getParent()->convertToWorldSpace(box.origin), box.size);
        }
        return fit;
    }

    eng::HeadlessGLContext* m_context = nullptr;
    TempFolder m_data;
    std::unique_ptr<host::GameSession> m_session;
};

TEST_F(GameSessionTest, AStationResizedToASizeIsFittedAsOneStartedAtIt) {
    struct Case {
        int width, height;
        float overlayScale;
        Vec2 visibleOrigin;
    };
    // The width sets the scale on wide screens. 1280 over 1024 is 1.25, so 720 pixels show 576 of
    // the 768 design points: a factor of 0.75, with 96 points cut at the top and at the bottom.
    // 1920 by 1080 has the same shape and gives the same numbers.
    const Case cases[] = {
        {1024, 768, 1.f, {0, 0}},
        {1280, 720, 0.75f, {0, 96}},
        {1920, 1080, 0.75f, {0, 96}},
        {600, 800, 1.f, {0, 0}},  // portrait: all of the design area, with bars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        start("P001", c.width, c.height);
        ASSERT_NE(station(), nullptr);
        // A fresh start at the target size is the reference for the resized sessions below.
        const StationFit started = stationFit();
        EXPECT_NEAR(started.overlayScale, c.overlayScale, 1e-4f);
        EXPECT_NEAR(started.visibleOrigin.y, c.visibleOrigin.y, 0.01f);
        EXPECT_FLOAT_EQ(started.visibleSize.width, 1024.f) << "the sides are never cut";
        const Rect visible(started.visibleOrigin, started.visibleSize);
        EXPECT_TRUE(inside(started.goldBox, visible)) << "the gold counter lies inside the visible area";
        EXPECT_TRUE(inside(started.menuBox, visible)) << "so does the menu";
        // The counter hangs 30 points below the visible top edge: at y 738 when nothing is cut,
        // and at 642 when 96 points are.
        EXPECT_NEAR(started.goldAt.y, 768.f - c.visibleOrigin.y - 30.f, 0.01f);

        // For three of the four cases one of these sizes equals the target, which also checks that
        // a resize to the same size moves nothing.
        for (const Size& from : {Size(1024, 768), Size(1920, 1080), Size(600, 800)}) {
            SCOPED_TRACE("resized from " + std::to_string(static_cast<int>(from.width)));
            start("P001", static_cast<int>(from.width), static_cast<int>(from.height));
            resize(c.width, c.height);
            expectSameFit(stationFit(), started);
        }
    }
}

TEST_F(GameSessionTest, TheHomeSceneFollowsAResizeToo) {
    auto fit = [] {
        auto* home =
            dynamic_cast<Welcome*>(eng::Director::getInstance()->getRunningScene()->getChildren().front());
        // A fatal assertion needs a function returning void, so the lambda records the failure and
        // returns zeros in place of reading through a null pointer.
        EXPECT_NE(home, nullptr);
        return home ? std::make_tuple(home->getHomeJson()->getScale(), home->getGoldView()->getPosition(),
                                      home->getGoldView()->getScale())
                    : std::make_tuple(0.f, Vec2(), 0.f);
    };
    start("Welcome", 1920, 1080);
    const auto started = fit();
    EXPECT_FLOAT_EQ(std::get<0>(started), 0.75f);
    // The same sum as for a station: 96 points cut at the top and 30 more down to the counter,
    // which makes 642.
    EXPECT_NEAR(std::get<1>(started).y, 768.f - 96.f - 30.f, 0.01f);
    start("Welcome", 1024, 768);
    resize(1920, 1080);
    const auto resized = fit();
    EXPECT_FLOAT_EQ(std::get<0>(resized), std::get<0>(started));
    EXPECT_LT(std::get<1>(resized).distance(std::get<1>(started)), 0.01f);
    EXPECT_FLOAT_EQ(std::get<2>(resized), std::get<2>(started));
}

TEST_F(GameSessionTest, InTheBackgroundTheDesktopHostStillHandsOverHostEvents) {
    start("Placeholder", 1024, 768);
    auto* listener = new Listener();
    eng::NotificationCenter::getInstance()->addObserver(listener,
                                                        callfuncO_selector(Listener::onNotification), "gold");
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    ASSERT_NE(textures->addImage("button/no.png"), nullptr);  // used by no node
    frames(1);
    m_session->enterBackground();
    // The word before the comma is the notification's name, which is what the listener was
    // registered for.
    m_session->answers().post(0, "gold,5", HostAction::PostNotification);
    m_session->answers().post(kHostTagLowMemory, "", 0);
    // This frame must drain the answers although the session is in the background; otherwise
    // neither event would arrive.
    frames(1);
    EXPECT_TRUE(m_session->isInBackground());
    EXPECT_EQ(listener->heard, 1);
    EXPECT_EQ(textures->textureForKey("button/no.png"), nullptr) << "purged while away";
    // The observer is taken off the centre before its last reference here is dropped, so that no
    // later notification can reach a deleted object.
    eng::NotificationCenter::getInstance()->removeAllObservers(listener);
    listener->release();
}

TEST_F(GameSessionTest, WithTheMusicMutedABackgroundTripLeavesTheMusicAlone) {
    start("P001", 1024, 768);
    // 60 frames are one second of game time.
    frames(60);  // the station's music has started
    TQUtils::setIsBGMusicMute(true);
    auto* audio = dynamic_cast<eng::NullAudioBackend*>(eng::AudioEngine::getInstance()->getBackend());
    ASSERT_NE(audio, nullptr);
    // Cleared after muting, so that calls caused by the mute itself or by the station's start are
    // not held against the trip.
    audio->clearCalls();
    m_session->enterBackground();  // the host's audio-focus loss comes with it
    frames(30);
    m_session->enterForeground();  // and its regain
    frames(2);
    // Calls are recorded as text, and only those that mention music are forbidden; sound effects
    // may still occur.
    for (const std::string& call : audio->getCalls())
        EXPECT_EQ(call.find("Music"), std::string::npos) << call;
}

}  // namespace

TEST_F(GameSessionTest, EndingASessionStopsThePreloaderMidRequestAndLeavesNoObjectAlive) {
    start("P001", 1024, 768);
    int heard = 0;
    // Both checks below read this counter, which goes up only if the skeleton request is called
    // back.
    auto count = [&heard](const std::string&, const std::string&, void*) { ++heard; };
    TQSkeletonDataCache::getInstance()->addSkeletonDataAsync("food/model/skeleton.json",
                                                             "food/model/skeleton.atlas", nullptr, count);
    TQLayerJsonPreload::getInstance()->asyncPreload("food/BG.json", nullptr, nullptr);
    // Had the skeleton been loaded on the spot, the callback would have run before this line.
    EXPECT_EQ(heard, 0) << "the session's cache adds through the preloader";
    // A single frame sets the preloader going; the session then ends while the requests are still
    // open.
    frames(1);
    m_session.reset();
    // The count is not tied to this session, so it reaches zero only if nothing else still holds
    // an object either.
    EXPECT_EQ(eng::Ref::liveObjectCount(), 0);
    EXPECT_EQ(heard, 0) << "a request cut short by the end is not called back";
}
