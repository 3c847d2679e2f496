#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Selectors.h"
#include "framework/node/TQLayer.h"

namespace eng {
class Sprite;
class Texture2D;
}  // namespace eng
class TQSprite;

// The preview of a photo just taken: a camera flash, then the picture in a frame with a row of
// share buttons under it and a close button at the frame's corner. It decides nothing: every
// button click goes to the owner's one handler. While shown it takes every touch of the window.
// Hidden -> show -> flash (about 0.55 s, nothing reacts) -> shown -> close or hide -> hidden.
// The frame's picture (3 MB of texture) is loaded when a photo shows and let go when it hides.
class ZVSnapshotLayer : public TQLayer {
public:
    static constexpr int kCloseTag = 3104;
    static constexpr int kTouchPriority = -127;
    static constexpr int kFlashZOrder = 10010;
    static constexpr const char* kFrameFile = "snapshotBg.png";
    static constexpr const char* kFlashFile = "snapshotEffect.png";

    static ZVSnapshotLayer* create();
    bool init() override;
    void onEnter() override;

    // --- Buttons ---
    // The owner's handler, called once with the clicked button.
    void setOnButtonClick(eng::Ref* target, eng::SEL_MenuHandler selector);
    // A picture button; tag 3104 makes it the close button, any other joins the row. Placed at
    // (x, y) unless both are 0 (then the row is laid out at each showing). Disabled until shown.
    // Null when the picture cannot be loaded.
    TQSprite* addButton(const char* file, int tag, float scale, float x, float y, const char* selectedSuffix1,
                        const char* selectedSuffix2, int touchPriority);

    // --- Showing (each false, changing nothing, when there is no picture to show) ---
    bool snapShow(const char* file, bool effect);
    // A capture of `node` within `rect` (empty: the visible area), in pixels with inPixels.
    bool snapShow(eng::Node* node, const eng::Rect& rect, bool effect, bool inPixels);
    bool snapShow(eng::Node* node, bool effect, bool inPixels);
    bool show(eng::Texture2D* texture, bool effect);
    // With notify, the owner hears of the close button (when both exist). Lets the frame's picture go.
    void hide(bool notify);
    bool isShowing() const { return isVisible(); }

    void playCameraEffect();
    void setControlVisibleEnabled(bool on);
    // After a change of the screen fit: the scales follow the new visible size, and a photo
    // being shown is laid out again.
    void refit();
    void setScaleToWidth(float scale) { m_scaleToWidth = scale; }
    void setScaleToHeight(float scale) { m_scaleToHeight = scale; }

    // --- For the owner and tests ---
    eng::Sprite* getPhoto() const { return m_photo; }
    eng::Sprite* getFrame() const { return m_frame; }
    TQSprite* getCloseButton() const { return m_closeButton; }
    const std::vector<TQSprite*>& getButtons() const { return m_buttons; }

protected:
    ZVSnapshotLayer() = default;

private:
    // Remembered per row button in its user data: whether it was visible when the layer entered.
    static constexpr intptr_t kWasVisible = 1;
    static constexpr intptr_t kWasHidden = 2;

    void onButtonStep(eng::Node* button, void* data);
    void layOut(float textureWidth, float textureHeight);
    void layOutRow(const eng::Rect& frameBox, const eng::Rect& photoBox, float frameScaleY);
    static bool keepsHidden(TQSprite* button);
    void stopFlash();
    void fitScalesToVisibleSize();

    eng::Sprite* m_photo = nullptr;
    eng::Sprite* m_frame = nullptr;
    eng::Sprite* m_flash = nullptr;  // made on first use
    TQSprite* m_closeButton = nullptr;
    std::vector<TQSprite*> m_buttons;     // children, in the order added
    std::vector<TQSprite*> m_rowButtons;  // those the row places (added at 0, 0)
    eng::Ref* m_target = nullptr;         // not retained: the owner holds this layer
    eng::SEL_MenuHandler m_selector = nullptr;
    float m_scaleToWidth = 1.f;   // visible width / frame width
    float m_scaleToHeight = 1.f;  // visible height / frame height
};
