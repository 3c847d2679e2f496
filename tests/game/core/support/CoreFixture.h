#pragma once

// Station-core tests: the node fixture (headless GL, running scene, fingers, manual clock) plus an
// empty settings store in a fresh writable folder, a recording audio backend with the game's
// effects registered, and a fresh notification centre.

#include <memory>
#include <string>
#include <vector>

#include "tests/framework/node/support/NodeFixture.h"
#include "tests/support/TempFolder.h"

namespace eng {
class NullAudioBackend;
}

namespace yumbly::test {

class CoreFixture : public NodeFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Effect keys played since the last clearEffects(), in order ("button", "gold_coin" ...).
    std::vector<std::string> effects() const;
    void clearEffects();
    size_t countEffect(const std::string& key) const;

    // Frames of 1/60 s for that long (rounded to whole frames).
    static void stepSeconds(float seconds) { TouchDriver::stepSeconds(seconds); }
    static void stepFrames(int count, float dt = TouchDriver::kFrame) { TouchDriver::stepFrames(count, dt); }

    // The manual clock at local noon of a date given as eight digits.
    static void setDate(const std::string& yyyymmdd);

private:
    std::unique_ptr<TempFolder> m_writable;
    eng::NullAudioBackend* m_audio = nullptr;
};

}  // namespace yumbly::test
