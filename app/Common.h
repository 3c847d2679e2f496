#pragma once

#include <string>

// Carriage lock number of each station (index = station number - 1); -1: never locked.
extern const int G_TRAIN_LOCK_NO[9];

// The game's own layer on top of TQUtils: its effect table, numbered music tracks and the
// locks that gold opens in the store.
class Common {
public:
    // ---- Locks ----
    // "store/lock.plist" maps a lock key ("yellowButton" + goods number, "blueButton" + carriage
    // lock number, three digits each) to its goods position and unlock flag. Read once, on
    // first use, and kept for the process.

    static constexpr int kNoLockStartNo = 99999;
    static constexpr const char* kNoLockFlagKey = "unknow";

    // The entry's goods position in the store strip (from 1); kNoLockStartNo without an entry.
    static int getLockStartNo(const std::string& lockKey);
    // The settings key of the entry's unlock flag; kNoLockFlagKey without an entry.
    static std::string getLockFlagKey(const std::string& lockKey);
    // False for a key without an entry, whatever the settings hold.
    static bool isUnlocked(const std::string& lockKey);
    // Sets the unlock flag in memory, without flushing, so the caller can flush it together
    // with what pays for it. False (and nothing set) for a key without an entry.
    static bool setUnlocked(const std::string& lockKey);
    // "blueButton" + the station's lock number; empty for a station that is never locked.
    static std::string getTrainLockKey(int sceneNo);
    // The goods name of a lock key by its last three digits ("001" -> "streetLamp"); "error"
    // for any other ending.
    static std::string getGoodsName(const std::string& key);

    // ---- Sound ----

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
