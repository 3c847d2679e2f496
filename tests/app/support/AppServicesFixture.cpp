/*
 * Gives every test its own set of engine services and lets it read back what they did. Set-up
 * points the settings store at a temporary folder and hands the audio engine a recording backend;
 * tear-down drops both. The audio engine owns that backend and m_audio only points into it, so the
 * audio helpers work between SetUp() and TearDown() only.
 */
#include "tests/app/support/AppServicesFixture.h"

#include <memory>

#include "app/Common.h"
#include "app/utils/TQUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

void AppServicesFixture::SetUp() {
    m_writable = std::make_unique<TempFolder>();
    ASSERT_FALSE(m_writable->path().empty());
    // A store left by an earlier test is dropped first, so the next use builds one under the path
    // set below.
    eng::UserDefault::destroyInstance();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setWritablePath(m_writable->path());
    files->setSearchPaths({YUMBLY_RESOURCES_DIR});
    auto backend = std::make_unique<eng::NullAudioBackend>();
    // The pointer is taken before the move, because backend is null afterwards.
    m_audio = backend.get();
    eng::AudioEngine::getInstance()->setBackend(std::move(backend));
    TQUtils::resetSoundState();
    Common::resetMusicState();
    // Runs last to drop the calls made by the resets above, so a test starts with an empty list.
    clearAudio();
}

void AppServicesFixture::TearDown() {
    eng::UserDefault::destroyInstance();
    eng::AudioEngine::destroyInstance();
    eng::FileUtils::getInstance()->setWritablePath("");
    m_writable.reset();
}

std::vector<std::string> AppServicesFixture::audioCalls() const {
    const std::string resources = std::string(YUMBLY_RESOURCES_DIR) + "/";
    std::vector<std::string> calls;
    for (std::string call : m_audio->getCalls()) {
        // "playEffect 1 <resources>/sound/button.mp3 loop=1" becomes "playEffect 1
        // sound/button.mp3 loop=1"; only the first occurrence in a call is cut.
        size_t at = call.find(resources);
        if (at != std::string::npos) call.erase(at, resources.size());
        calls.push_back(call);
    }
    return calls;
}

void AppServicesFixture::clearAudio() {
    m_audio->clearCalls();
}

bool AppServicesFixture::sawAudio(const std::string& prefix) const {
    for (const std::string& call : audioCalls()) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        if (call.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

int AppServicesFixture::storedInteger(const std::string& key, int defaultValue) const {
    // A second store on the same file bypasses the shared instance, so a value held only in memory
    // shows up as defaultValue.
    eng::UserDefault fromDisk(eng::FileUtils::getInstance()->getWritablePath() + eng::UserDefault::kFileName);
    return fromDisk.getIntegerForKey(key, defaultValue);
}
