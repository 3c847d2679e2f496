/*
 * Runs the desktop host against a real director on an off-screen context and plays the user by
 * tapping dialog buttons. Requests go in through the game's own TQUtils calls, the host shows them
 * as dialog nodes in the running scene, and answers come back through a queue drained once per
 * frame. Tests therefore ask, run a frame, tap or answer, and run another frame before they look
 * at the result. Director, clock, inbox and pending callbacks are shared state, which the fixture
 * sets up and clears around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "app/PlaceholderScene.h"
#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostInbox.h"
#include "app/bridge/PendingCallback.h"
#include "app/bridge/TQUtilsTimer.h"
#include "app/utils/TQUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePresenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/scripted/NodeQuery.h"
#include "host/session/DesktopHost.h"
#include "host/session/HostAnswerThread.h"
#include "host/session/HostDialogLayer.h"
#include "host/session/InputInjector.h"
#include "tests/app/support/AppServicesFixture.h"
#include "tests/support/HeadlessGLFixture.h"

namespace {

using Answers = std::vector<std::string>;

// Receives dialog answers and keeps each as "tag:value", so one comparison checks both, together
// with the thread the last one came on.
class Asker : public eng::Ref {
public:
    Asker() = default;
    void onAnswer(int tag, const char* value) {
        answers.push_back(std::to_string(tag) + ":" + value);
        thread = std::this_thread::get_id();
    }
    Answers answers;
    std::thread::id thread;
};

class DesktopHostTest : public AppServicesFixture {
protected:
    void SetUp() override {
        AppServicesFixture::SetUp();
        eng::HeadlessGLContext* context = yumbly::test::HeadlessGLFixture::context();
        // A skip here leaves the host unset, yet TearDown still runs and has to cope with that.
        if (!context || !context->makeCurrent()) GTEST_SKIP() << "no headless EGL context";
        // Game time starts at zero and is cut loose from the wall clock, so the tests do not
        // depend on the speed of the machine.
        eng::Clock::useManual(0);
        eng::Director* director = eng::Director::getInstance();
        director->setFrameSize(1024, 768);
        // Frame and design size are equal, so a point in the scene and a point of touch input use
        // the same numbers.
        director->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::NoBorder);
        eng::FramePresenter::install(context);
        // The quit callback only counts, which lets a test see a quit without ending the test
        // program.
        m_host = std::make_unique<host::DesktopHost>(
            m_thread, host::DesktopHost::Settings{"1.0.0", false, [this] { ++m_quits; }});
        HostActions::setCurrent(m_host.get());
        // The inbox is shared by the whole process; a message left by an earlier test would
        // otherwise be delivered in this one.
        HostInbox::shared().clear();
        TQUtilsTimer::getInstance()->start();
        director->runWithScene(PlaceholderScene::scene());
        frame();
    }
    void TearDown() override {
        // The host was registered as a raw pointer, so it is unhooked before it is destroyed.
        // Pending callbacks go before the asker they may point to is released.
        HostActions::setCurrent(nullptr);
        PendingCallback::shared().clear();
        m_host.reset();
        m_asker->release();
        eng::Director::destroyInstance();
        eng::FramePresenter::uninstall();
        eng::AutoreleasePool::current().clear();
        eng::Clock::useWall();
        AppServicesFixture::TearDown();
    }
    // What a host frame does: dialogs follow the scene, the host thread has spoken, the game runs.
    void frame() {
        if (m_host) m_host->update();
        // Draining before the game steps lets an answer tapped between two frames reach the game
        // in the very next one.
        m_thread.drain();
        eng::Director::getInstance()->stepFrame(1.f / 60.f);
    }
    // Looks in the running scene only, so a dialog that stayed behind in an old scene counts as
    // not found.
    static eng::Node* find(const std::string& name) {
        return host::NodeQuery::findByName(eng::Director::getInstance()->getRunningScene(), name);
    }
    // Presses and lifts finger 0 at the node's centre. The node must not be null, which is why the
    // callers check it first.
    static void tapNode(eng::Node* node) {
        eng::Size size = node->getContentSize();
        eng::Vec2 centre = node->convertToWorldSpace({size.width / 2.f, size.height / 2.f});
        host::InputInjector::touchDesign(host::InputInjector::Phase::Down, 0, centre);
        host::InputInjector::touchDesign(host::InputInjector::Phase::Up, 0, centre);
    }

    host::HostAnswerThread m_thread;
    std::unique_ptr<host::DesktopHost> m_host;
    Asker* m_asker = new Asker();
    int m_quits = 0;
};

TEST_F(DesktopHostTest, AnswersTheDesktopFacts) {
    EXPECT_EQ(TQUtils::getDeviceType(), "Desktop");
    EXPECT_FALSE(TQUtils::isLowPerformanceDevice());
    EXPECT_EQ(TQUtils::callaction_retstr(HostAction::VersionText, ""), "1.0.0");
    std::string temporary = TQUtils::getTemporaryFolderPath();
    EXPECT_EQ(temporary, m_writable->path() + "/tmp/");
    EXPECT_TRUE(std::filesystem::is_directory(temporary));
    std::vector<std::string> files;
    TQUtils::getFolderFiles("sound", files, ".wav", 1);
    // The suffix filters the list, and the names come back with their folder in front.
    EXPECT_EQ(files, (std::vector<std::string>{"sound/camera.wav"}));
}

TEST_F(DesktopHostTest, YesNoAnswerReachesTheGameOnTheMainThreadAFrameLater) {
    TQUtils::showMessageYesNo("Reset|Start again?", 12, m_asker, hostcallback_selector(Asker::onAnswer));
    frame();
    ASSERT_NE(find("hostDialogYes"), nullptr);
    std::string text;
    ASSERT_TRUE(host::NodeQuery::labelText(*find("hostDialogMessage"), text));
    // Only the words after the bar belong in this label; "Reset" must not appear in it.
    EXPECT_EQ(text, "Start again?");
    tapNode(find("hostDialogYes"));
    EXPECT_EQ(find("hostDialog"), nullptr);
    // The dialog closes at once on the tap, but the answer waits in the queue until the next
    // frame.
    EXPECT_TRUE(m_asker->answers.empty());
    frame();
    EXPECT_EQ(m_asker->answers, Answers{"12:yes"});
    // The callback must run on the thread that steps the game, here the test's own, because game
    // code touches the scene.
    EXPECT_EQ(m_asker->thread, std::this_thread::get_id());
}

TEST_F(DesktopHostTest, DialogsWaitTheirTurnAndBackMeansNo) {
    TQUtils::showMessage("Saved to the album");
    TQUtils::showMessageYesNo("Start again?", 3, m_asker, hostcallback_selector(Asker::onAnswer));
    frame();
    EXPECT_NE(find("hostDialogOK"), nullptr);
    // Both requests were made before the frame, yet only the first is shown: a plain message has
    // no "No" button.
    EXPECT_EQ(find("hostDialogNo"), nullptr);
    EXPECT_TRUE(m_host->answerDialog(true));
    frame();
    ASSERT_NE(find("hostDialogNo"), nullptr);
    tapNode(find("hostDialogNo"));
    frame();
    EXPECT_EQ(m_asker->answers, Answers{"3:no"});
    // With the queue empty there is no dialog to answer, and the call says so.
    EXPECT_FALSE(m_host->answerDialog(true));
}

TEST_F(DesktopHostTest, AnswersCarryATickOrACrossBesideTheirWords) {
    struct Case {
        const char* button;
        const char* picture;
    };
    TQUtils::showMessage("Saved to the album");
    TQUtils::showMessageYesNo("Start again?", 3, m_asker, hostcallback_selector(Asker::onAnswer));
    // The inner lists follow the order of the two requests. Each pass answers its dialog at the
    // end, so the next frame can show the following one.
    for (const std::vector<Case>& dialog : {std::vector<Case>{{"hostDialogOK", "button/ok.png"}},
                                            std::vector<Case>{{"hostDialogYes", "button/ok.png"},
                                                              {"hostDialogNo", "button/no.png"}}}) {
        frame();
        for (const Case& c : dialog) {
            SCOPED_TRACE(c.button);
            ASSERT_NE(find(c.button), nullptr);
            auto* picture = dynamic_cast<eng::Sprite*>(find(std::string(c.button) + "Picture"));
            ASSERT_NE(picture, nullptr);
            // Comparing with the cached texture for the key shows which picture was loaded without
            // reading any pixels.
            EXPECT_EQ(picture->getTexture(), eng::TextureCache::getInstance()->textureForKey(c.picture));
            EXPECT_EQ(picture->getParent(), find(c.button));
            // This box is in the coordinates of the parent, the button, so the limits are 0 and
            // the button's own width.
            const eng::Rect box = picture->boundingBox();
            EXPECT_GE(box.getMinX(), 0.f) << "inside its button";
            EXPECT_LE(box.getMaxX(), find(c.button)->getContentSize().width);
        }
        EXPECT_TRUE(m_host->answerDialog(true));
    }
}

TEST_F(DesktopHostTest, HostRequestAsksToQuitOnlyAtHome) {
    TQUtils::callaction_void(HostAction::HostRequest, "");
    frame();
    ASSERT_NE(find("hostDialogYes"), nullptr);
    tapNode(find("hostDialogYes"));
    EXPECT_EQ(m_quits, 1);

    // A different scene takes the place of the first, and the same request must now open nothing.
    TQUtils::showScene(eng::Scene::create(), 0);
    frame();
    TQUtils::callaction_void(HostAction::HostRequest, "");
    frame();
    EXPECT_EQ(find("hostDialog"), nullptr);
}

TEST_F(DesktopHostTest, DialogMovesWithTheSceneChange) {
    TQUtils::showMessage("Hello");
    frame();
    eng::Scene* next = eng::Scene::create();
    TQUtils::showScene(next, 0.5f);
    // 45 frames of 1/60 second make 0.75 seconds, enough to see the 0.5 second transition through
    // to its end.
    for (int i = 0; i < 45; ++i) frame();
    ASSERT_EQ(eng::Director::getInstance()->getRunningScene(), next);
    ASSERT_NE(find("hostDialog"), nullptr);
    // The dialog must hang from the new scene itself, or it would vanish along with the old one.
    EXPECT_EQ(find("hostDialog")->getParent(), next);
}

TEST_F(DesktopHostTest, MailGoesToTheOutbox) {
    TQUtils::sendEMail("help@example.org", "Feedback", "Hello", nullptr);
    std::filesystem::path outbox = m_writable->path() + "/outbox";
    ASSERT_TRUE(std::filesystem::is_directory(outbox));
    int drafts = 0;
    // Each comparison adds 0 or 1, so files of other kinds in the folder are not counted.
    for (const auto& entry : std::filesystem::directory_iterator(outbox))
        drafts += entry.path().extension() == ".eml";
    EXPECT_EQ(drafts, 1);
}

}  // namespace
