/*
 * Checks the inbox that carries host events to the game. It has a single slot for the answer,
 * where a newer one overwrites the older, and a queue for control events that keeps their order;
 * take() empties both at once. The last test posts from a second thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostInbox.h"

namespace {

TEST(HostInboxTest, ANewerAnswerReplacesOneNotYetTaken) {
    HostInbox inbox;
    inbox.post(3, "no", 3);
    inbox.post(4, "yes", 3);
    std::vector<HostInbox::Event> events;
    HostInbox::Event answer;
    ASSERT_TRUE(inbox.take(events, answer));
    EXPECT_EQ(answer.tag, 4);
    EXPECT_EQ(answer.value, "yes");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(inbox.hasPending());
    // The first take emptied the inbox, so a second one reports nothing.
    EXPECT_FALSE(inbox.take(events, answer));
}

TEST(HostInboxTest, ControlEventsQueueInOrderBesideTheAnswer) {
    HostInbox inbox;
    inbox.post(kHostTagLowMemory, "", 3);  // tag 15 wins over the action code
    inbox.post(0, "gold,5", HostAction::PostNotification);
    inbox.post(7, "answer", 3);
    inbox.post(0, "", HostAction::PauseAudio);
    std::vector<HostInbox::Event> events;
    HostInbox::Event answer;
    ASSERT_TRUE(inbox.take(events, answer));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].tag, kHostTagLowMemory);
    EXPECT_EQ(events[1].value, "gold,5");
    EXPECT_EQ(events[2].action, HostAction::PauseAudio);
    EXPECT_EQ(answer.value, "answer");
}

TEST(HostInboxTest, AnswersFromAHostThreadArriveWhole) {
    HostInbox inbox;
    std::thread host([&] {
        for (int i = 0; i < 20000; ++i) {
            // The length varies with i, from 0 to 63 trailing signs, so a mix of two posts would
            // show up as a mismatch.
            std::string value = "answer " + std::to_string(i) + std::string(static_cast<size_t>(i % 64), '#');
            inbox.post(i, value.c_str(), 3);
        }
        // Posted last, so no later answer can overwrite it and the loop below is sure to end.
        inbox.post(-1, "last", 3);
    });
    std::vector<HostInbox::Event> events;
    HostInbox::Event answer;
    bool sawLast = false;
    while (!sawLast) {
        // Nothing has arrived yet, so ask again. Answers may be skipped but never mixed.
        if (!inbox.take(events, answer)) continue;
        if (answer.tag == -1) {
            sawLast = answer.value == "last";
            continue;
        }
        // Tag and value always come from the same post.
        std::string expected =
            "answer " + std::to_string(answer.tag) + std::string(static_cast<size_t>(answer.tag % 64), '#');
        ASSERT_EQ(answer.value, expected);
    }
    host.join();
    EXPECT_TRUE(sawLast);
}

}  // namespace
