/*
 * Calls the JNI entry points directly, without a Java machine, and looks in the shared inbox for
 * what they delivered. With JNI headers a fake function table stands behind the environment
 * pointer; without them the entry points take plain C strings. The inbox is shared by the whole
 * process, so tests that read it clear it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostInbox.h"
#include "app/bridge/JniEntryPoints.h"

namespace {

#if YUMBLY_HAVE_JNI

// Just enough of a JVM's function table: host strings are std::strings in disguise.
struct FakeJvm {
    JNINativeInterface_ table{};
    JNIEnv env{};
    std::string lastNewString;
    int released = 0;

    // The table holds plain function pointers, so these lambdas cannot capture the object. They
    // find it through current(), which the constructor sets; the newest FakeJvm is the one that
    // gets the calls.
    FakeJvm() {
        table.GetStringUTFChars = [](JNIEnv*, jstring text, jboolean*) -> const char* {
            return reinterpret_cast<std::string*>(text)->c_str();
        };
        table.ReleaseStringUTFChars = [](JNIEnv* e, jstring, const char*) { self(e)->released++; };
        table.NewStringUTF = [](JNIEnv* e, const char* text) -> jstring {
            self(e)->lastNewString = text;
            return reinterpret_cast<jstring>(&self(e)->lastNewString);
        };
        env.functions = &table;
        current() = this;
    }
    static FakeJvm*& current() {
        static FakeJvm* jvm = nullptr;
        return jvm;
    }
    static FakeJvm* self(JNIEnv*) { return current(); }
    // The string's address serves as the handle, so the string has to outlive the call that uses
    // it.
    static jstring text(std::string& s) { return reinterpret_cast<jstring>(&s); }
};

TEST(JniEntryPointsTest, CallbackCopiesTheHostStringAndReleasesIt) {
    HostInbox::shared().clear();
    FakeJvm jvm;
    std::string value = "gold,7";
    Java_tq_utils_TQUtils_cppcallback(&jvm.env, nullptr, 0, FakeJvm::text(value),
                                      HostAction::PostNotification);
    value = "overwritten";  // the native side holds its own copy
    EXPECT_EQ(jvm.released, 1);
    std::vector<HostInbox::Event> events;
    HostInbox::Event answer;
    HostInbox::shared().take(events, answer);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value, "gold,7");
}

TEST(JniEntryPointsTest, QueryAnswersAnEmptyHostString) {
    FakeJvm jvm;
    // Set to something else first, so that the empty text below must come from the call.
    jvm.lastNewString = "unset";
    jstring answer = Java_tq_utils_TQUtils_javaActionRetString(&jvm.env, nullptr, HostAction::VersionText);
    // The handle is the address of lastNewString, which shows that the result was made by
    // NewStringUTF.
    EXPECT_EQ(answer, FakeJvm::text(jvm.lastNewString));
    EXPECT_EQ(jvm.lastNewString, "");
}

#else

TEST(JniEntryPointsTest, ThinEntryPointsTakeAndGiveText) {
    HostInbox::shared().clear();
    Java_tq_utils_TQUtils_cppcallback(nullptr, nullptr, 2, "yes", HostAction::MessageYesNo);
    std::vector<HostInbox::Event> events;
    HostInbox::Event answer;
    ASSERT_TRUE(HostInbox::shared().take(events, answer));
    EXPECT_EQ(answer.value, "yes");
    EXPECT_STREQ(Java_tq_utils_TQUtils_javaActionRetString(nullptr, nullptr, HostAction::VersionText), "");
}

#endif

TEST(JniEntryPointsTest, ANullValueArrivesAsEmptyText) {
    HostInbox::shared().clear();
    // The environment is null as well, so a null value has to be handled without calling into it.
    Java_tq_utils_TQUtils_cppcallback(nullptr, nullptr, 4, nullptr, HostAction::MessageYesNo);
    std::vector<HostInbox::Event> events;
    HostInbox::Event answer;
    ASSERT_TRUE(HostInbox::shared().take(events, answer));
    EXPECT_EQ(answer.tag, 4);
    EXPECT_EQ(answer.value, "");
}

}  // namespace
