#pragma once

// Overlay scale: visible height / 768, set once at start-up, so dialogs and toolbars keep
// their size relative to the screen height on screens wider than 4:3.
extern float TO_SCALE_HEIGHT;
// Always 1; only the tip banner reads it.
extern float TO_SCALE_WIDTH;
