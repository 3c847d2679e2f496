/*
 * Checks the traffic between TQUtils and the host in both directions. Outgoing operations reach a
 * RecordingHost as action codes, with their fields joined by '|'. Answers and events come back
 * through TQUtils::cppcallback on another thread and are held until a frame is stepped or, for
 * events, until handleEventsInBackground() runs. The inbox, the pending target and the current
 * host are shared by the whole process, so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostInbox.h"
#include "app/bridge/PendingCallback.h"
#include "app/bridge/TQUtilsTimer.h"
#include "app/utils/TQUtils.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "tests/app/support/AppServicesFixture.h"
#include "tests/app/support/RecordingHost.h"

namespace {

using Calls = std::vector<std::string>;

// Remembers what reached it and on which thread.
class Listener : public eng::Ref {
public:
    Listener() = default;
    void onAnswer(int tag, const char* value) {
        // Tag 3 with "yes" is kept as "3:yes", so one comparison covers both the tag and the
        // value.
        answers.push_back(std::to_string(tag) + ":" + value);
        thread = std::this_thread::get_id();
    }
    void onNotification(eng::Ref* object) {
        auto* text = dynamic_cast<eng::String*>(object);
        notifications.push_back(text ? text->getString() : "<none>");
    }
    std::vector<std::string> answers;
    std::vector<std::string> notifications;
    std::thread::id thread;
};

class TQUtilsBridgeTest : public AppServicesFixture {
protected:
    void SetUp() override {
        AppServicesFixture::SetUp();
        HostInbox::shared().clear();
        PendingCallback::shared().clear();
        HostActions::setCurrent(&m_host);
        // Has to run for each test, since TearDown() destroys the director whose frames deliver
        // the answers.
        TQUtilsTimer::getInstance()->start();
    }
    void TearDown() override {
        HostActions::setCurrent(nullptr);
        // The slot holds a reference to its target, so it is emptied before the fixture gives up
        // its own reference below.
        PendingCallback::shared().clear();
        // Destroyed before the listener is released, so that no observer entry is left pointing at
        // it.
        eng::NotificationCenter::destroyInstance();
        eng::Director::destroyInstance();
        m_listener->release();
        AppServicesFixture::TearDown();
    }
    static void frame() { eng::Director::getInstance()->stepFrame(1.f / 60.f); }
    // The host answers from its own thread, as on a phone.
    static void answerFromHostThread(int tag, const char* value, int action) {
        std::thread host([=] { TQUtils::cppcallback(tag, value, action); });
        // Joining means the answer has been handed over when this returns: tests need no waiting,
        // answers arrive in the order of the calls, and the captured value pointer outlives its
        // use.
        host.join();
    }
    void askYesNo(int tag) {
        TQUtils::showMessageYesNo("Quit|Really?", tag, m_listener, hostcallback_selector(Listener::onAnswer));
    }

    RecordingHost m_host;
    Listener* m_listener = new Listener();
};

TEST_F(TQUtilsBridgeTest, NamedOperationsSendTheirCodesAndFields) {
    TQUtils::showMessage("Store|Not enough gold");
    askYesNo(9);
    TQUtils::openURL("https://example.org");
    TQUtils::sendEMail("a@b.c", "Hi", nullptr, nullptr);
    TQUtils::facebookUploadPhoto("/tmp/shot.png", "Yum", "app-1");
    std::vector<RecordingHost::Call> calls = m_host.calls();
    ASSERT_EQ(calls.size(), 5u);
    // A plain message box uses the callback channel too, with -1 as its tag.
    EXPECT_EQ(calls[0].kind, RecordingHost::Call::Callback);
    EXPECT_EQ(calls[0].action, HostAction::MessageBox);
    EXPECT_EQ(calls[0].tag, -1);
    EXPECT_EQ(calls[1].action, HostAction::MessageYesNo);
    EXPECT_EQ(calls[1].tag, 9);
    EXPECT_EQ(calls[1].parameter, "Quit|Really?");
    EXPECT_EQ(calls[2].action, HostAction::OpenURL);
    EXPECT_EQ(calls[3].parameter, "a@b.c|Hi||");
    // The order differs from the arguments: the third one, "app-1", is sent first.
    EXPECT_EQ(calls[4].parameter, "app-1|/tmp/shot.png|Yum");
}

TEST_F(TQUtilsBridgeTest, DeviceTypeIsAskedUntilKnown) {
    EXPECT_FALSE(TQUtils::isLowPerformanceDevice());
    m_host.setAnswer(HostAction::DeviceType, "Android 14");
    EXPECT_TRUE(TQUtils::isLowPerformanceDevice());
    m_host.setAnswer(HostAction::DeviceType, "iPhone5");
    EXPECT_FALSE(TQUtils::isIPhone5());  // kept from the first real answer
    // Three queries make two calls: the empty first answer is not kept, so the second query asks
    // again, and its "Android 14" then serves the third.
    EXPECT_EQ(m_host.calls().size(), 2u);
}

TEST_F(TQUtilsBridgeTest, WithoutAHostCallsDoNothingAndStringsAreEmpty) {
    HostActions::setCurrent(nullptr);
    TQUtils::openURL("x");
    EXPECT_EQ(TQUtils::getTemporaryFolderPath(), "");
    EXPECT_EQ(TQUtils::javaActionRetString(HostAction::VersionText), "");
}

TEST_F(TQUtilsBridgeTest, AnswerArrivesOnTheNextFrameOnTheMainThread) {
    askYesNo(3);
    answerFromHostThread(3, "yes", HostAction::MessageYesNo);
    // The host thread has already finished, so this shows that the callback only stores the
    // answer.
    EXPECT_TRUE(m_listener->answers.empty());
    frame();
    EXPECT_EQ(m_listener->answers, Calls{"3:yes"});
    EXPECT_EQ(m_listener->thread, std::this_thread::get_id());
    // A second frame shows that a delivered answer is not delivered again.
    frame();
    EXPECT_EQ(m_listener->answers.size(), 1u);
}

TEST_F(TQUtilsBridgeTest, OneAnswerIsPendingAtATime) {
    askYesNo(3);
    answerFromHostThread(3, "no", HostAction::MessageYesNo);
    answerFromHostThread(3, "yes", HostAction::MessageYesNo);
    frame();
    // No frame ran between the two answers, so "yes" replaced "no" and only the later one is
    // delivered.
    EXPECT_EQ(m_listener->answers, Calls{"3:yes"});
    // The target stays pending after delivery.
    answerFromHostThread(4, "again", HostAction::MessageYesNo);
    frame();
    // The tag handed over is the one that came with the answer, 4, not the 3 the question was
    // asked with.
    EXPECT_EQ(m_listener->answers, (Calls{"3:yes", "4:again"}));
}

TEST_F(TQUtilsBridgeTest, AMessageBoxClearsTheYesNoTarget) {
    askYesNo(3);
    // A plain message empties the pending slot, so the answer to the earlier question reaches
    // nobody.
    TQUtils::showMessage("Saved");
    answerFromHostThread(3, "yes", HostAction::MessageYesNo);
    frame();
    EXPECT_TRUE(m_listener->answers.empty());
}

TEST_F(TQUtilsBridgeTest, APendingTargetOutlivesTheGamesLastReference) {
    auto* asker = new Listener();
    TQUtils::showMessageYesNo("Quit?", 5, asker, hostcallback_selector(Listener::onAnswer));
    asker->release();  // the game let go; the pending slot still holds it
    answerFromHostThread(5, "yes", HostAction::MessageYesNo);
    frame();
    // Reading asker here relies on the slot keeping its reference after delivery; clearing the
    // slot in TearDown() gives it up.
    EXPECT_EQ(asker->answers, Calls{"5:yes"});
}

TEST_F(TQUtilsBridgeTest, NotificationsNeedANameBeforeTheComma) {
    eng::NotificationCenter::getInstance()->addObserver(m_listener,
                                                        callfuncO_selector(Listener::onNotification), "gold");
    // The text before the comma names the notification and the text after it becomes the String
    // object: "gold,5" posts "5" to "gold". An empty name or a missing comma posts nothing.
    answerFromHostThread(0, "gold,5", HostAction::PostNotification);
    answerFromHostThread(0, ",5", HostAction::PostNotification);
    answerFromHostThread(0, "gold", HostAction::PostNotification);
    EXPECT_TRUE(m_listener->notifications.empty());
    frame();
    EXPECT_EQ(m_listener->notifications, Calls{"5"});
}

TEST_F(TQUtilsBridgeTest, LowMemoryTagIsNeverDeliveredAsAnAnswer) {
    // The target is pending under the very tag that the answer carries, so only the special
    // handling of this tag can keep the answer back.
    askYesNo(kHostTagLowMemory);
    answerFromHostThread(kHostTagLowMemory, "yes", HostAction::MessageYesNo);
    frame();
    EXPECT_TRUE(m_listener->answers.empty());
}

TEST_F(TQUtilsBridgeTest, AudioFocusEventsPauseResumeAndRestore) {
    TQUtils::setBackgroundMusicVolume(0.5f);
    clearAudio();
    answerFromHostThread(0, "", HostAction::PauseAudio);
    answerFromHostThread(0, "", HostAction::ResumeAudio);
    answerFromHostThread(0, "", HostAction::RestoreVolumes);
    frame();
    // The events run in order of arrival, all in one frame. Restoring sends the game's own
    // volumes: the 0.5 set above for music and the untouched 1 for effects.
    EXPECT_EQ(audioCalls(), (Calls{"pauseMusic", "pauseAllEffects", "resumeMusic", "resumeAllEffects",
                                   "setMusicVolume 0.5", "setEffectsVolume 1"}));
    // A muted music channel gets no volume back, or the restore would make it audible; only the
    // effects line remains.
    TQUtils::setIsBGMusicMute(true);
    clearAudio();
    answerFromHostThread(0, "", HostAction::RestoreVolumes);
    frame();
    EXPECT_EQ(audioCalls(), Calls{"setEffectsVolume 1"});
}

TEST_F(TQUtilsBridgeTest, AudioFocusLeavesAMutedChannelAlone) {
    struct Case {
        const char* name;
        // True mutes by setting the volume to 0, false by pausing the channel.
        bool volumeZeroMuting;
        bool musicMuted;
        bool effectsMuted;
        Calls calls;  // of a pause and a resume event
    };
    const Case cases[] = {
        {"both muted by volume", true, true, true, {}},
        {"both muted by pausing", false, true, true, {}},
        {"music muted", false, true, false, {"pauseAllEffects", "resumeAllEffects"}},
        {"effects muted", true, false, true, {"pauseMusic", "resumeMusic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQUtils::resetSoundState();
        // The mode is set before the mutes because it decides how they are carried out. The mutes
        // make audio calls of their own, which clearAudio() drops so that only those of the two
        // events are compared.
        TQUtils::setVolume0ToMute(c.volumeZeroMuting);
        TQUtils::playBackgroundMusic("sound/background0.mp3");
        TQUtils::setIsBGMusicMute(c.musicMuted);
        TQUtils::setIsEffectMute(c.effectsMuted);
        clearAudio();
        answerFromHostThread(0, "", HostAction::PauseAudio);
        answerFromHostThread(0, "", HostAction::ResumeAudio);
        frame();
        EXPECT_EQ(audioCalls(), c.calls);
    }
}

TEST_F(TQUtilsBridgeTest, InTheBackgroundEventsRunAtOnceAndAnAnswerWaitsForTheFrames) {
    eng::NotificationCenter::getInstance()->addObserver(m_listener,
                                                        callfuncO_selector(Listener::onNotification), "gold");
    TQUtils::playBackgroundMusic("sound/background0.mp3");
    askYesNo(3);
    eng::Director* director = eng::Director::getInstance();
    director->stopAnimation();
    director->pause();
    clearAudio();
    answerFromHostThread(3, "yes", HostAction::MessageYesNo);
    answerFromHostThread(0, "gold,7", HostAction::PostNotification);
    answerFromHostThread(0, "", HostAction::PauseAudio);
    frame();  // the frame loop is stopped: nothing runs
    EXPECT_TRUE(m_listener->notifications.empty());

    // Runs the queued notification and audio event without a frame but leaves the yes/no answer
    // waiting for the frame loop.
    TQUtilsTimer::handleEventsInBackground();
    EXPECT_EQ(m_listener->notifications, Calls{"7"});
    EXPECT_EQ(audioCalls(), (Calls{"pauseMusic", "pauseAllEffects"}));
    EXPECT_TRUE(m_listener->answers.empty());
    TQUtilsTimer::handleEventsInBackground();  // each event once
    EXPECT_EQ(m_listener->notifications.size(), 1u);

    director->resume();
    director->startAnimation();
    // The first frame after resuming delivers the answer that was held back, and the events
    // already handled do not run again.
    frame();
    EXPECT_EQ(m_listener->answers, Calls{"3:yes"});
    EXPECT_EQ(m_listener->notifications.size(), 1u);
}

TEST_F(TQUtilsBridgeTest, PackagedFoldersAreListedByTheHost) {
    m_host.setAnswer(HostAction::ListPackagedFolder, "b.png|a.png||");
    std::vector<std::string> files;
    // "b.png|a.png||" is split at the bars, the empty entries are dropped, the names are sorted
    // and each gets the folder in front.
    TQUtils::getFolderFiles("food/pens", files, ".png", 1);
    EXPECT_EQ(files, (Calls{"food/pens/a.png", "food/pens/b.png"}));
    EXPECT_EQ(m_host.calls().back().parameter, "food/pens|.png");
}

}  // namespace
