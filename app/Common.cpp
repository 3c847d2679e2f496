/*
 * Plays the game's music and sets up its sound effects through TQUtils. Loading empties the
 * registry and refills it from the table, so a position in the table is also the number of the
 * effect. Music is started by number or by name, and each way remembers its own last track to skip
 * a needless restart; resetting forgets both.
 */
#include "app/Common.h"

#include <iterator>

#include "app/utils/TQUtils.h"

namespace {

// Registry index = position; the key is the file name without folder and extension.
const char* const kEffectFiles[] = {
    "sound/button.mp3",       "sound/button2.mp3",   "sound/button3.mp3",       "sound/button4.mp3",
    "sound/button5.mp3",      "sound/camera.wav",    "sound/close.mp3",         "sound/abandon.mp3",
    "sound/cotton_candy.mp3", "sound/emm.mp3",       "sound/fried.mp3",         "sound/garbage.mp3",
    "sound/gold_coin.mp3",    "sound/i_like_it.mp3", "sound/i_like_this.mp3",   "sound/ice.mp3",
    "sound/juicer.mp3",       "sound/popcorn.mp3",   "sound/popcorn2.mp3",      "sound/popcorn3.mp3",
    "sound/pour.mp3",         "sound/put_into.mp3",  "sound/roast.mp3",         "sound/sausage.mp3",
    "sound/seasoning.mp3",    "sound/squeeze.mp3",   "sound/steam_whistle.mp3", "sound/switch.mp3",
    "sound/thank_you.mp3",    "sound/train.mp3",     "sound/take.mp3",          "sound/haha.mp3",
    "sound/heihei.mp3",       "sound/spit.mp3",      "sound/nausea.mp3",        "sound/beizi.mp3",
    "sound/kao1.mp3",         "sound/kao2.mp3",      "sound/kao3.mp3",          "sound/jonrneyend1.mp3",
    "sound/jonrneyend2.mp3",
    // Yumbly's own: the parental gate's bird answers each tap.
    "sound/forParentBird.mp3",
};

// Taken from the array itself, so a new file needs only a new row. Append it at the end, because a
// row put in between shifts the number of every later effect.
constexpr int kEffectCount = static_cast<int>(std::size(kEffectFiles));

}  // namespace

int Common::s_bgMusicIndex = -1;
std::string Common::s_playingBgMusic;

void Common::loadEffect() {
    TQUtils::clearEffect();
    for (const char* file : kEffectFiles) TQUtils::addEffect(file);
}

int Common::getEffectTableSize() {
    return kEffectCount;
}

const char* Common::getEffectFile(int index) {
    // With the present 42 files, 0 to 41 give a path, while -1 and 42 give null.
    return index >= 0 && index < kEffectCount ? kEffectFiles[index] : nullptr;
}

void Common::playBgMusic(int n) {
    // Stopping keeps the number, so the same n starts again only after resetMusicState or after
    // another number has been played.
    if (n == s_bgMusicIndex) return;
    s_bgMusicIndex = n;
    TQUtils::playBackgroundMusic("sound/background" + std::to_string(n) + ".mp3");
}

void Common::playBgMusic(const std::string& name) {
    std::string track = name;
    TQUtils::replace(track, ".png", ".mp3");
    // Compared after the ending is replaced, so "a.png" and "a.mp3" count as the same track and
    // the second call leaves it running.
    if (track != s_playingBgMusic) TQUtils::playBackgroundMusic(track);
    s_playingBgMusic = track;
}

int Common::getPlayingBgMusicNo() {
    return s_bgMusicIndex;
}

void Common::stopBgMusic() {
    TQUtils::stopBackgroundMusic();
}

void Common::resetMusicState() {
    s_bgMusicIndex = -1;
    s_playingBgMusic.clear();
}
