#pragma once

// Yumbly's own, set in the parents' corner: how long customers wait before their hearts run out.
// The one place the heart meter asks; stored as the setting "customerPatience" (0 normal, the
// described game and the default; 1 gentle; 2 relaxed).
class CustomerPatience {
public:
    enum Level {
        Normal = 0,   // the 24 s heart meter
        Gentle = 1,   // twice as long
        Relaxed = 2,  // hearts never run out
    };
    static constexpr const char* kSettingKey = "customerPatience";

    // An unknown stored value reads as Normal.
    static Level get();
    // Stores and flushes the level.
    static void set(Level level);

    // How much longer than normal the meter takes to grey; 0 when it never does.
    static float heartTimeScale(Level level);
    static float heartTimeScale() { return heartTimeScale(get()); }
};
