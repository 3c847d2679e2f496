#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace eng {
class NullAudioBackend;
}

// The app's services on a clean slate: an empty settings store in a fresh temporary writable
// folder, the Resources search path, a recording audio backend, and TQUtils' sound state as
// on first start.
class AppServicesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Audio calls since the last clearAudio(), with the Resources folder cut from paths.
    std::vector<std::string> audioCalls() const;
    void clearAudio();
    // Whether some call starts with `prefix`.
    bool sawAudio(const std::string& prefix) const;
    // Reads a key the way a fresh start would: from the file on disk.
    int storedInteger(const std::string& key, int defaultValue) const;

    std::unique_ptr<TempFolder> m_writable;
    eng::NullAudioBackend* m_audio = nullptr;
};
