/*
 * Steps a director frame by frame through fades and checks which lifecycle calls the scenes
 * receive and at which exact frame. A test runs a first scene, gives replaceScene() a fade
 * wrapping the next one, then steps; the fade is itself the running scene until its time is up.
 * The probe scenes write into one shared journal, which is cleared between phases so that an
 * expectation covers just the latest frames.
 */
#include "engine/scene/TransitionFade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/engine/scene/DirectorFixture.h"
#include "tests/engine/scene/LifecycleProbe.h"

using namespace eng;

class TransitionFadeTest : public DirectorFixture {
protected:
    ProbeScene* probe(const char* name) {
        ProbeScene* scene = ProbeScene::create(name, &journal);
        scene->withFrames = true;
        return scene;
    }
    Journal journal;
};

TEST_F(TransitionFadeTest, LifecycleCallsComeAtTheStartAndTheEndOfTheFade) {
    ProbeScene* outgoing = probe("out");
    outgoing->retain();  // looked at after the fade dropped it
    director->runWithScene(outgoing);
    stepFrames(1);  // frame 0
    EXPECT_EQ(journal, (Journal{"0:out.enter", "0:out.enterDone"}));

    journal.clear();
    ProbeScene* incoming = probe("in");
    auto* fade = TransitionFade::create(1.f, incoming);
    director->replaceScene(fade);
    stepFrames(1);  // frame 1: the fade starts
    EXPECT_EQ(journal, (Journal{"1:out.exitStart", "1:in.enter"}));
    EXPECT_EQ(director->getRunningScene(), fade);
    EXPECT_EQ(fade->getOutScene(), outgoing);
    EXPECT_TRUE(outgoing->isVisible());
    EXPECT_FALSE(incoming->isVisible());

    journal.clear();
    // One second is 60 steps: the fade starts at frame 1, is black at 1 + 30 = 31 and ends at 1 +
    // 60 = 61. Stopping one step short of each limit pins the change to that very frame.
    stepFrames(29);  // frames 2..30: fading to black
    EXPECT_TRUE(journal.empty());
    EXPECT_LT(fade->getOverlay()->getOpacity(), 255);
    EXPECT_TRUE(outgoing->isVisible());
    stepFrames(1);  // frame 31: black; scenes swap behind the cover
    EXPECT_EQ(fade->getOverlay()->getOpacity(), 255);
    EXPECT_FALSE(outgoing->isVisible());
    EXPECT_TRUE(incoming->isVisible());

    stepFrames(29);  // frames 32..60
    EXPECT_TRUE(journal.empty());
    EXPECT_GT(fade->getOverlay()->getOpacity(), 0);
    stepFrames(1);  // frame 61: one second after the start, the incoming scene takes over
    EXPECT_EQ(journal, (Journal{"61:out.exit", "61:in.enterDone", "61:out.cleanup"}));
    EXPECT_EQ(director->getRunningScene(), incoming);
    EXPECT_TRUE(incoming->isRunning());
    EXPECT_FALSE(outgoing->isRunning());
    outgoing->release();
}

TEST_F(TransitionFadeTest, AFadeReplacedByAnotherNeverHandsItsSceneOver) {
    director->runWithScene(probe("home"));
    stepFrames(1);
    ProbeScene* first = probe("first");
    first->retain();  // looked at after the second fade dropped it
    director->replaceScene(TransitionFade::create(1.f, first));
    stepFrames(10);
    ProbeScene* second = probe("second");
    auto* secondFade = TransitionFade::create(1.f, second);
    director->replaceScene(secondFade);
    // Drops the first.enter journaled when the first fade started, which the search below must not
    // find.
    journal.clear();
    stepFrames(120);  // both fades run to their ends
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "11:second.enter"), 1);
    // As a substring this also matches first.enterDone, the call a completed handover would bring.
    for (const std::string& entry : journal) EXPECT_EQ(entry.find("first.enter"), std::string::npos) << entry;
    // The second fade starts at frame 11 and ends 60 steps later, at 71; the scene of the replaced
    // fade exits there too.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "71:first.exit"), journal.end());
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    first->release();
}

TEST_F(TransitionFadeTest, AFadeWithoutDurationSwitchesWithinTwoFrames) {
    director->runWithScene(probe("out"));
    stepFrames(1);
    ProbeScene* incoming = probe("in");
    director->replaceScene(TransitionFade::create(0.f, incoming));
    stepFrames(2);
    EXPECT_EQ(director->getRunningScene(), incoming);
}

TEST_F(TransitionFadeTest, RefusesAMissingScene) {
    EXPECT_EQ(TransitionFade::create(0.5f, nullptr), nullptr);
}
