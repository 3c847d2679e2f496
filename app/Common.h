#pragma once

#include <string>

// The game's own sound layer on top of TQUtils: its effect table and numbered music tracks.
class Common {
public:
    // Empties the effect registry and registers every effect of the table, in table order.
    static void loadEffect();
    static int getEffectTableSize();
    static const char* getEffectFile(int index);  // null outside the table

    // "sound/background<n>.mp3"; keeps the running track when n is the number last started.
    static void playBgMusic(int n);
    // The track of a picture name with its first ".png" made ".mp3"; unchanged tracks keep playing.
    static void playBgMusic(const std::string& name);
    static int getPlayingBgMusicNo();
    static void stopBgMusic();  // the remembered number stays

    static void resetMusicState();  // back to "no track started"

private:
    static int s_bgMusicIndex;
    static std::string s_playingBgMusic;
};
