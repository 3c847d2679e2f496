/*
 * Keeps the waiting level in the settings store and turns it into a factor for the heart meter's
 * time, read anew whenever a caller asks for the current level.
 */
#include "game/core/CustomerPatience.h"

#include "engine/platform/UserDefault.h"

CustomerPatience::Level CustomerPatience::get() {
    const int stored = eng::UserDefault::getInstance()->getIntegerForKey(kSettingKey, Normal);
    return stored == Gentle || stored == Relaxed ? static_cast<Level>(stored) : Normal;
}

void CustomerPatience::set(Level level) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey(kSettingKey, level);
    settings->flush();
}

float CustomerPatience::heartTimeScale(Level level) {
    switch (level) {
        case Gentle:
            return 2.f;
        case Relaxed:
            // Zero marks "no time limit" and is not a usable factor, so a caller has to test for
            // it before multiplying.
            return 0.f;
        default:
            return 1.f;
    }
}
