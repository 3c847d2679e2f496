/*
 * Stands in for a sound system by turning requests into lines of text for record(). A line is the
 * method's name followed by its arguments, with booleans written as name=0 or name=1. Among these
 * methods only the music ones change state, in two flags; effects leave nothing but their line.
 */
#include "engine/audio/NullAudioBackend.h"

#include <charconv>

namespace eng {

namespace {

std::string flag(const char* name, bool value) {
    // The leading space separates the flag from the text before it, as in "stopMusic release=1".
    return std::string(" ") + name + (value ? "=1" : "=0");
}

std::string number(float value) {
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float, such as 0.5. It adds no
    // terminating zero, so result.ptr marks the end.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void NullAudioBackend::preloadMusic(const std::string& path) {
    record("preloadMusic " + path);
}

void NullAudioBackend::playMusic(const std::string& path, bool loop) {
    m_musicStarted = true;
    // A new track starts unpaused even if the previous one was paused.
    m_musicPaused = false;
    record("playMusic " + path + flag("loop", loop));
}

void NullAudioBackend::stopMusic(bool release) {
    m_musicStarted = false;
    m_musicPaused = false;
    record("stopMusic" + flag("release", release));
}

void NullAudioBackend::pauseMusic() {
    // Pausing counts only once a track has started; with none, the flag stays false.
    m_musicPaused = m_musicStarted;
    record("pauseMusic");
}

void NullAudioBackend::resumeMusic() {
    m_musicPaused = false;
    record("resumeMusic");
}

void NullAudioBackend::setMusicVolume(float volume) {
    record("setMusicVolume " + number(volume));
}

void NullAudioBackend::preloadEffect(const std::string& path) {
    record("preloadEffect " + path);
}

void NullAudioBackend::playEffect(unsigned int id, const std::string& path, bool loop) {
    record("playEffect " + std::to_string(id) + " " + path + flag("loop", loop));
}

void NullAudioBackend::stopEffect(unsigned int id) {
    record("stopEffect " + std::to_string(id));
}

void NullAudioBackend::pauseEffect(unsigned int id) {
    record("pauseEffect " + std::to_string(id));
}

void NullAudioBackend::resumeEffect(unsigned int id) {
    record("resumeEffect " + std::to_string(id));
}

void NullAudioBackend::stopAllEffects() {
    record("stopAllEffects");
}

void NullAudioBackend::pauseAllEffects() {
    record("pauseAllEffects");
}

void NullAudioBackend::resumeAllEffects() {
    record("resumeAllEffects");
}

void NullAudioBackend::unloadEffect(const std::string& path) {
    record("unloadEffect " + path);
}

void NullAudioBackend::setEffectsVolume(float volume) {
    record("setEffectsVolume " + number(volume));
}

}  // namespace eng
