#pragma once

// While alive: the audio engine on a backend that records its calls, settings in a fresh
// writable folder, and the sound state of TQUtils as at a first start.

#include <memory>
#include <string>
#include <vector>

#include "app/utils/TQUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/TempFolder.h"

namespace yumbly::test {

class RecordedAudio {
public:
    RecordedAudio() {
        eng::UserDefault::destroyInstance();
        eng::FileUtils::getInstance()->setWritablePath(m_settings.path());
        auto backend = std::make_unique<eng::NullAudioBackend>();
        m_backend = backend.get();
        eng::AudioEngine::getInstance()->setBackend(std::move(backend));
        TQUtils::resetSoundState();
    }
    ~RecordedAudio() {
        TQUtils::resetSoundState();
        eng::UserDefault::destroyInstance();
        eng::AudioEngine::destroyInstance();
        eng::FileUtils::getInstance()->setWritablePath("");
    }
    RecordedAudio(const RecordedAudio&) = delete;
    RecordedAudio& operator=(const RecordedAudio&) = delete;

    // Calls that start with `prefix` ("playEffect", "stopEffect 3" ...).
    size_t count(const std::string& prefix) const {
        size_t n = 0;
        for (const std::string& call : m_backend->getCalls()) n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    void clear() { m_backend->clearCalls(); }

private:
    TempFolder m_settings;
    eng::NullAudioBackend* m_backend = nullptr;  // owned by the audio engine
};

}  // namespace yumbly::test
