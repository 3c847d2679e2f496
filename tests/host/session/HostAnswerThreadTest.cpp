/*
 * Posts entries to a host::HostAnswerThread and takes them back out of the shared HostInbox, first
 * after drain() and then after the thread object is destroyed. The inbox outlives each test, so it
 * is cleared before anything is posted.
 */
#include <gtest/gtest.h>

#include "app/bridge/HostInbox.h"
#include "host/session/HostAnswerThread.h"

namespace {

TEST(HostAnswerThreadTest, DrainedAnswersAreWaitingInTheInbox) {
    HostInbox::shared().clear();
    {
        host::HostAnswerThread thread;
        thread.post(0, "gold,1", 56);
        thread.post(7, "yes", 3);
        thread.drain();
        std::vector<HostInbox::Event> events;
        HostInbox::Event answer;
        ASSERT_TRUE(HostInbox::shared().take(events, answer));
        EXPECT_EQ(events.size(), 1u);
        EXPECT_EQ(answer.value, "yes");
        thread.post(8, "late", 3);
    }  // stopping sends what is still queued
    std::vector<HostInbox::Event> events;
    HostInbox::Event answer;
    ASSERT_TRUE(HostInbox::shared().take(events, answer));
    EXPECT_EQ(answer.tag, 8);
}

}  // namespace
