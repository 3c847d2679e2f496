#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/render/Image.h"
#include "tests/support/TempFolder.h"

// A food station's journey script (JOURNEY_SCRIPT) played by the real program from a fresh save
// with the carriage unlocked, as the station's scenario test compiles it; screenshots land in
// SHOTS_DIR/<name>, where a person can look at them.
class StationJourneyTest : public ::testing::Test {
protected:
    // `unlockSetting` is the KEY=VALUE that opens the carriage's lock ("" for a station never locked).
    StationJourneyTest(std::string scene, std::string unlockSetting);
    void TearDown() override;

    // Plays the journey on a screen of `size` ("1024x768") with the layout drawn at `layoutScale`.
    void play(const std::string& name, const std::string& size, float layoutScale);
    // A screenshot of the last play, null when it is missing.
    eng::Image* shot(const char* name) const;
    static int brightness(const eng::Image* image, int x, int yFromTop);

    // The tutorial's veil darkens every `veiled` point of `tutorialShot` against `servedShot` (the
    // learner served, veil gone).
    void expectVeiled(const char* tutorialShot, const char* servedShot,
                      std::initializer_list<std::pair<int, int>> veiled) const;
    // As expectVeiled, and the tutorial's window leaves `window` lit.
    void expectVeilWithWindow(const char* tutorialShot, const char* servedShot,
                              std::initializer_list<std::pair<int, int>> veiled,
                              std::pair<int, int> window) const;
    // `shotName` exists and is `width` pixels wide.
    void expectShotWidth(const char* shotName, int width) const;

    TempFolder folder;
    std::string shots;

private:
    std::string scene_;
    std::string unlockSetting_;
};
