#pragma once

#include <string>
#include <vector>

// Process-wide sound bookkeeping behind TQUtils' music and effect operations (main thread).
struct SoundState {
    int bgMusicMute = -1;  // -1 not yet read from the store, 0 sound, 1 muted
    int effectMute = -1;
    bool volume0Mute = true;  // mute by volume 0 instead of pausing
    float bgMusicVolume = 1.f;
    std::string currentBGMusic;
    bool bgMusicIsPlaying = false;        // started and not stopped (also while away in the background)
    bool bgMusicChanged = true;           // changed, or away, since muting last paused the music
    std::vector<std::string> effectKeys;  // registration order, parallel to effectFiles
    std::vector<std::string> effectFiles;

    static SoundState& shared();

    // A persistent 0/1 switch cached in `cache`: read from the store on first use.
    static bool readSwitch(int& cache, const char* key);
    // Caches and stores it, flushing the store at once.
    static void writeSwitch(int& cache, const char* key, bool on);
};
