#pragma once

#include <string>

#include "engine/input/TouchDelegate.h"
#include "engine/scene/Sprite.h"
#include "framework/node/TQBase.h"

namespace eng {
class SpriteFrame;
class Texture2D;
}  // namespace eng

// The interactive picture: an engine sprite with TQBase behaviour, lazy and asynchronous
// loading behind the placeholder "base/none.png", texture swaps for the pressed and disabled
// looks, a remembered opacity and colour, fades and cloning. Registers for touches on entering
// the scene when it clicks or moves (and for all touches when it pinches or twists).
class TQSprite : public eng::Sprite,
                 public eng::TargetedTouchDelegate,
                 public eng::StandardTouchDelegate,
                 public TQBase {
public:
    // --- Creation (autoreleased; null when the picture is missing) ---
    static TQSprite* create();
    static TQSprite* create(const std::string& file);
    static TQSprite* spriteWithFile(const std::string& file) { return create(file); }
    static TQSprite* createWithSpriteFrame(eng::SpriteFrame* frame);
    static TQSprite* createWithSpriteFrameName(const std::string& frameName);
    static TQSprite* createWithSpriteFrame();  // empty, marked frame-based
    // Shows the placeholder and remembers `file` for a later loadSpriteTexture.
    static TQSprite* spriteWithoutLoad(const std::string& file);

    bool initWithFile(const std::string& file) override;
    bool initWithFile(const std::string& file, const eng::Rect& rect) override;
    bool initWithSpriteFrame(eng::SpriteFrame* frame) override;
    bool initWithSpriteFrameName(const std::string& frameName) override;

    // --- Texture ---
    const std::string& getSpriteFileName() const { return m_fileName; }
    void setSpriteFileName(const std::string& name) { m_fileName = name; }
    bool isSpriteLoaded() const { return m_loaded; }
    bool isFrameBased() const { return m_frameBased; }
    // Shows the placeholder; the file name stays for a later load.
    virtual void loadLazySpriteTexture();
    // Nothing when loaded. An asynchronous load counts as loaded at once and keeps the
    // placeholder until the texture arrives (or for good when none does).
    void loadSpriteTexture(bool async) override;
    virtual void loadSpriteTexture(const std::string& file, bool async);
    // Back to the placeholder, so a purge of unused textures can free the real one.
    void unloadSpriteTexture() override;
    // Loads `file` itself for a suffix starting with "|", else the file name with `suffix` + `file`
    // before the extension (never doubling a suffix already there).
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file, bool async) override;
    // Loads the normal file for "|", else the file name without `suffix`.
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;

    // --- Look and geometry ---
    void setOpacity2(uint8_t opacity) override;
    void setColor2(const eng::Color3B& color) override;
    eng::Color3B getColor2() override { return m_color2; }
    uint8_t getOpacity2() const { return m_opacity2; }
    eng::Size getContentScaleSize() override;
    eng::Rect getContentRectInWorld() override;
    eng::Rect getContentRectNotTransform() override;

    // --- Fades (the depth argument only matters to layers) ---
    void runActionFadeIn(float duration, float delay, bool forceShow, int depth, bool stopOthers) override;
    void runActionFadeOut(float duration, float delay, bool hideAfter, int depth, bool stopOthers) override;
    void runActionFadeTo(float duration, uint8_t opacity, float delay, bool stopOthers) override;

    // Swaps to the disabled look when a disabled suffix is set.
    void setEnabled(bool enabled, bool recursive) override;
    // A new sprite made the same way (children are not cloned).
    TQBase* clone(bool withEvents, bool deep) override;

    // --- Engine hooks ---
    void onEnter() override;
    void onExit() override;
    void addTouchDelegate() override;
    eng::Node* nodeInstance() override { return this; }
    bool onTouchBegan(eng::Touch* touch) override { return touchBegan(touch); }
    void onTouchMoved(eng::Touch* touch) override { touchMoved(touch); }
    void onTouchEnded(eng::Touch* touch) override { touchEnded(touch); }
    void onTouchCancelled(eng::Touch* touch) override { touchCancelled(touch); }
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override { touchesBegan(touches); }
    void onTouchesMoved(const std::vector<eng::Touch*>& touches) override { touchesMoved(touches); }
    void onTouchesEnded(const std::vector<eng::Touch*>& touches) override { touchesEnded(touches); }
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches) override { touchesCancelled(touches); }

protected:
    TQSprite() = default;
    // From a loaded sheet's frame of that name when there is one, else from the file.
    bool initFromSheetOrFile(const std::string& file);
    // A file name given to a swap: loaded when it differs from the current one.
    void swapToFile(const std::string& file, bool async);

private:
    // Shows `texture` (or the placeholder for none), keeping anchor, opacity and colour.
    void showTexture(eng::Texture2D* texture);
    void showFrameName();
    // After a re-initialisation: the anchor it had, the remembered opacity and colour, the marks.
    void applyRememberedLook(const eng::Vec2& anchor);
    void onAsyncTexture(eng::Ref* texture);

    std::string m_fileName;  // file, or sprite-frame name when frame-based
    bool m_loaded = true;
    bool m_frameBased = false;
    uint8_t m_opacity2 = 255;
    eng::Color3B m_color2 = eng::Color3B::WHITE;
    bool m_registered = false;
};
