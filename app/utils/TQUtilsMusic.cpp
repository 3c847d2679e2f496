/*
 * Controls background music and app-wide pausing on top of the audio engine, with the shared
 * SoundState remembering track, volume and mute mode. Muting works in one of two ways: volume0Mute
 * keeps the track running at volume zero, otherwise the track is paused. bgMusicChanged tells
 * unmuting whether the paused track can be resumed or currentBGMusic must be started.
 */
#include "app/utils/SoundState.h"
#include "app/utils/TQUtils.h"
#include "engine/audio/AudioEngine.h"

namespace {

eng::AudioEngine* audio() {
    return eng::AudioEngine::getInstance();
}

}  // namespace

bool TQUtils::getIsBGMusicMute() {
    return SoundState::readSwitch(SoundState::shared().bgMusicMute, "isBGMusicMute");
}

void TQUtils::setIsBGMusicMute(bool mute) {
    SoundState& s = SoundState::shared();
    if (getIsBGMusicMute() == mute) return;
    // Written before the playing test, so the switch changes even when no music is on.
    SoundState::writeSwitch(s.bgMusicMute, "isBGMusicMute", mute);
    if (!s.bgMusicIsPlaying) return;
    if (!mute) {
        if (s.volume0Mute) {
            audio()->setBackgroundMusicVolume(s.bgMusicVolume);
        } else if (!s.bgMusicChanged) {
            audio()->resumeBackgroundMusic();
        } else {
            audio()->playBackgroundMusic(s.currentBGMusic, true);
        }
        return;
    }
    if (s.volume0Mute) {
        audio()->setBackgroundMusicVolume(0.f);
    } else {
        audio()->pauseBackgroundMusic();
    }
    // The paused track is still the current one. If A is muted and B is then requested,
    // playBackgroundMusic sets this back to true, and unmuting starts B instead of resuming A.
    s.bgMusicChanged = false;
}

void TQUtils::playBackgroundMusic(const std::string& path) {
    SoundState& s = SoundState::shared();
    // Recorded before the mute test, because unmuting later reads these fields to decide what to
    // start.
    s.currentBGMusic = path;
    s.bgMusicChanged = true;
    s.bgMusicIsPlaying = true;
    if (getIsBGMusicMute()) {
        // Without volume-zero muting the track starts when music is unmuted.
        if (!s.volume0Mute) return;
        audio()->setBackgroundMusicVolume(0.f);
    }
    audio()->playBackgroundMusic(path, true);
}

void TQUtils::stopBackgroundMusic() {
    SoundState& s = SoundState::shared();
    if (s.bgMusicIsPlaying) audio()->stopBackgroundMusic(false);
    // With this cleared, neither unmuting nor resumeMusic brings the track back.
    s.bgMusicIsPlaying = false;
}

void TQUtils::pauseMusic() {
    SoundState& s = SoundState::shared();
    // Set even when muted, so that a later unmute in pausing mode starts the track afresh rather
    // than resuming it.
    s.bgMusicChanged = true;
    if (getIsBGMusicMute()) return;
    // The track stays "playing" so that resumeMusic starts it again.
    if (s.bgMusicIsPlaying) audio()->stopBackgroundMusic(false);
    audio()->stopAllEffects();
}

void TQUtils::resumeMusic() {
    SoundState& s = SoundState::shared();
    if (getIsBGMusicMute() || !s.bgMusicIsPlaying) return;
    audio()->playBackgroundMusic(s.currentBGMusic, true);
}

// Goes straight to the engine; the mute switch and the shared state are neither read nor changed.
void TQUtils::pauseBackgroundMusic() {
    audio()->pauseBackgroundMusic();
}

void TQUtils::resumeBackgroundMusic() {
    audio()->resumeBackgroundMusic();
}

void TQUtils::setBackgroundMusicVolume(float volume) {
    SoundState& s = SoundState::shared();
    // Kept while muted too, so that unmuting in volume-zero mode restores the latest value.
    s.bgMusicVolume = volume;
    if (s.volume0Mute && getIsBGMusicMute()) return;
    audio()->setBackgroundMusicVolume(volume);
}

float TQUtils::getBackgroundMusicVolume() {
    return SoundState::shared().bgMusicVolume;
}

// Affects later calls; a mute already in force is not converted to the other mode.
void TQUtils::setVolume0ToMute(bool volume0) {
    SoundState::shared().volume0Mute = volume0;
}

// A muted channel is left alone: without volume-zero muting it is paused by its switch, and the
// resume of an audio-focus round trip must not start it again.
void TQUtils::pauseAllAudio() {
    if (!getIsBGMusicMute()) audio()->pauseBackgroundMusic();
    if (!getIsEffectMute()) audio()->pauseAllEffects();
}

void TQUtils::resumeAllAudio() {
    if (!getIsBGMusicMute()) audio()->resumeBackgroundMusic();
    if (!getIsEffectMute()) audio()->resumeAllEffects();
}

// In volume-zero mode the channels are given their volumes again instead of being resumed; muted
// channels are left as they are.
void TQUtils::restoreAudioVolumes() {
    SoundState& s = SoundState::shared();
    if (!s.volume0Mute) {
        resumeAllAudio();
        return;
    }
    if (!getIsBGMusicMute()) audio()->setBackgroundMusicVolume(s.bgMusicVolume);
    if (!getIsEffectMute()) audio()->setEffectsVolume(1.f);
}

// The engine is not told, so sound already playing carries on.
void TQUtils::resetSoundState() {
    SoundState::shared() = SoundState();
}
