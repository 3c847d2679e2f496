/*
 * Feeds mouse positions to host::MouseFingers and checks the touches that come out of the engine's
 * dispatcher. The fixture registers a log with the shared dispatcher, and each test compares the
 * whole log, so an extra, missing or reordered touch fails it. Frame and design are both 1024 x
 * 768, so positions keep their scale and only y is turned over: window y 68 is logged as 768 - 68
 * = 700.
 */
#include <gtest/gtest.h>

#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "host/window/MouseFingers.h"

namespace {

// Notes every touch event as "phase id:x,y".
class TouchLog : public eng::StandardTouchDelegate {
public:
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override { note("began", touches); }
    void onTouchesMoved(const std::vector<eng::Touch*>& touches) override { note("moved", touches); }
    void onTouchesEnded(const std::vector<eng::Touch*>& touches) override { note("ended", touches); }
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches) override { note("cancelled", touches); }
    std::vector<std::string> lines;

private:
    void note(const char* phase, const std::vector<eng::Touch*>& touches) {
        for (eng::Touch* touch : touches) {
            lines.push_back(std::string(phase) + " " + std::to_string(touch->getID()) + ":" +
                            std::to_string(static_cast<int>(touch->getLocation().x)) + "," +
                            std::to_string(static_cast<int>(touch->getLocation().y)));
        }
    }
};

class MouseFingersTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->setFrameSize(1024, 768);
        eng::Director::getInstance()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::NoBorder);
        eng::TouchDispatcher::getInstance()->addStandardDelegate(&m_log, 0);
    }
    void TearDown() override {
        // The dispatcher was given the address of m_log, so it goes first, while the fixture and
        // its log still exist.
        eng::TouchDispatcher::destroyInstance();
        eng::Director::destroyInstance();
    }
    TouchLog m_log;
    host::MouseFingers m_fingers;
    const eng::Size m_frame{1024, 768};
};

TEST_F(MouseFingersTest, TheMouseIsOneFinger) {
    m_fingers.press({100, 68}, false, m_frame);
    m_fingers.move({200, 68}, m_frame);
    m_fingers.release({200, 68}, m_frame);
    m_fingers.move({300, 68}, m_frame);  // hovering sends nothing
    EXPECT_EQ(m_log.lines,
              (std::vector<std::string>{"began 0:100,700", "moved 0:200,700", "ended 0:200,700"}));
}

TEST_F(MouseFingersTest, CtrlAddsAMirroredSecondFinger) {
    m_fingers.press({100, 68}, true, m_frame);
    m_fingers.move({150, 118}, m_frame);
    m_fingers.cancel();
    EXPECT_FALSE(m_fingers.isDown());
    // The second finger is the first one mirrored through the centre of the frame: 1024 - 100 =
    // 924 and 768 - 700 = 68. It moves the opposite way, and cancel() ends both at their last
    // positions.
    EXPECT_EQ(m_log.lines,
              (std::vector<std::string>{"began 0:100,700", "began 1:924,68", "moved 0:150,650",
                                        "moved 1:874,118", "cancelled 0:150,650", "cancelled 1:874,118"}));
}

}  // namespace
