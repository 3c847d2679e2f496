#pragma once

// Overlay scale: visible height / 768, so dialogs, toolbars and full-screen layouts keep their
// size relative to the screen height on screens wider than 4:3. Set at start-up and again
// whenever a desktop window changes size.
extern float TO_SCALE_HEIGHT;
// Always 1; only the tip banner reads it.
extern float TO_SCALE_WIDTH;

// Posted (no payload) after the screen fit changed under a running game, TO_SCALE_HEIGHT
// already updated: a screen places its layouts and corner controls again.
inline constexpr const char* kScreenFitChangedNotification = "screenFitChanged";
