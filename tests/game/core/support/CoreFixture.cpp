/*
 * Gives each test its own settings folder, a silent recording audio backend and a fixed random
 * seed, then takes the shared objects down again. Sounds are checked by reading the backend's list
 * of calls as text and reducing each effect to its key. Setup and teardown both depend on their
 * order, because the singletons outlive a single test unless they are destroyed.
 */
#include "tests/game/core/support/CoreFixture.h"

#include <algorithm>
#include <ctime>

#include "app/Common.h"
#include "app/utils/TQUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

namespace yumbly::test {

void CoreFixture::SetUp() {
    NodeFixture::SetUp();
    m_writable = std::make_unique<TempFolder>();
    ASSERT_FALSE(m_writable->path().empty());
    // The old settings object goes before the path changes, so the next one is created with the
    // new folder in place.
    eng::UserDefault::destroyInstance();
    eng::FileUtils::getInstance()->setWritablePath(m_writable->path());
    auto backend = std::make_unique<eng::NullAudioBackend>();
    // The engine takes ownership on the next line. This plain pointer stays usable only until
    // TearDown destroys the engine.
    m_audio = backend.get();
    eng::AudioEngine::getInstance()->setBackend(std::move(backend));
    TQUtils::resetSoundState();
    Common::resetMusicState();
    Common::loadEffect();
    TQUtils::randomize(7);
    // Last, so that calls recorded during setup do not count as the test's own.
    clearEffects();
}

void CoreFixture::TearDown() {
    NodeFixture::TearDown();
    eng::NotificationCenter::destroyInstance();
    eng::UserDefault::destroyInstance();
    eng::AudioEngine::destroyInstance();
    // The folder goes after the settings object whose file lives in it.
    m_writable.reset();
}

std::vector<std::string> CoreFixture::effects() const {
    std::vector<std::string> keys;
    for (const std::string& call : m_audio->getCalls()) {
        if (call.rfind("playEffect ", 0) != 0) continue;
        // "playEffect ID PATH loop=N": the key is the file name without folder and extension.
        const size_t pathStart = call.find(' ', 11) + 1;
        // In "playEffect 3 sounds/button.mp3 loop=0" the prefix is 11 characters long, the space
        // after the ID is at 12 and the path starts at 13. Cutting folder and extension leaves
        // "button".
        const std::string path = call.substr(pathStart, call.find(' ', pathStart) - pathStart);
        const size_t nameStart = path.rfind('/') + 1;
        keys.push_back(path.substr(nameStart, path.rfind('.') - nameStart));
    }
    return keys;
}

void CoreFixture::clearEffects() {
    m_audio->clearCalls();
}

size_t CoreFixture::countEffect(const std::string& key) const {
    const std::vector<std::string> keys = effects();
    return static_cast<size_t>(std::count(keys.begin(), keys.end(), key));
}

void CoreFixture::setDate(const std::string& yyyymmdd) {
    std::tm local{};
    local.tm_year = std::stoi(yyyymmdd.substr(0, 4)) - 1900;
    local.tm_mon = std::stoi(yyyymmdd.substr(4, 2)) - 1;
    local.tm_mday = std::stoi(yyyymmdd.substr(6, 2));
    local.tm_hour = 12;
    // A negative value lets mktime work out daylight saving for that day. Noon keeps the result
    // well away from either midnight.
    local.tm_isdst = -1;
    eng::Clock::useManual(static_cast<int64_t>(std::mktime(&local)) * 1000);
}

}  // namespace yumbly::test
