/*
 * Holds the one shared sound state and backs its mute switches with the persistent store.
 */
#include "app/utils/SoundState.h"

#include "engine/platform/UserDefault.h"

SoundState& SoundState::shared() {
    static SoundState state;
    return state;
}

bool SoundState::readSwitch(int& cache, const char* key) {
    // A missing key or a stored value other than 1 reads as off; either way the cache leaves -1.
    if (cache == -1) cache = eng::UserDefault::getInstance()->getIntegerForKey(key, 0) == 1 ? 1 : 0;
    return cache == 1;
}

void SoundState::writeSwitch(int& cache, const char* key, bool on) {
    cache = on ? 1 : 0;
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setIntegerForKey(key, cache);
    store->flush();
}
