#pragma once

#include "engine/scene/Layer.h"
#include "framework/node/TQBase.h"

// The interactive group: an engine layer with TQBase behaviour whose looks, fades, loading and
// enabled state pass to its TQSprite / TQLayer children. It is touchable exactly where its
// interactive children are (its own content rectangle when it has none), and it can clip its
// drawing to a rectangle.
class TQLayer : public eng::Layer, public TQBase {
public:
    static TQLayer* create();
    bool init() override;

    // --- Children (each re-places the layer's corner marks) ---
    virtual void addChild2(TQBase* child);
    virtual void addChild2(TQBase* child, int zOrder);
    virtual void addChild2(TQBase* child, int zOrder, int tag);

    // --- Clipping ---
    // Also switches clipping on; inParentSpace measures the rectangle in the parent's space.
    void setClipArea(const eng::Rect& rect, bool inParentSpace);
    void setClipEnabled(bool enabled) { m_clipEnabled = enabled; }
    bool isClipAreaEnabled() const { return m_clipEnabled; }

    // --- Passed to the interactive children ---
    // Shows the layer and loads its children / hides it and unloads them.
    void loadSpriteTexture(bool async) override;
    void unloadSpriteTexture() override;
    void setOpacity2(uint8_t opacity) override;
    void setColor2(const eng::Color3B& color) override;
    // The colour of the first interactive child, white without one.
    eng::Color3B getColor2() override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;
    void runActionFadeIn(float duration, float delay, bool forceShow, int depth, bool stopOthers) override;
    void runActionFadeOut(float duration, float delay, bool hideAfter, int depth, bool stopOthers) override;
    void runActionFadeTo(float duration, uint8_t opacity, float delay, bool stopOthers) override;

    // --- Geometry: the union of the interactive children's world rectangles ---
    eng::Rect getContentRectInWorld() override;
    eng::Rect getContentRectNotTransform() override;
    eng::Size getContentScaleSize() override;

    // Interactive children cloned alike; with deep also plain sprites, copied on the same texture.
    TQBase* clone(bool withEvents, bool deep) override;

    // --- Engine hooks ---
    void onEnter() override;
    void onExit() override;
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) override;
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
    TQLayer() = default;

private:
    // The clip rectangle in world space for this frame's transform.
    eng::Rect clipRectInWorld(const eng::AffineTransform& parentToWorld) const;
    void cloneChildren(TQLayer* copy, bool withEvents, bool deep);

    eng::Rect m_clipRect;
    bool m_clipInParentSpace = false;
    bool m_clipEnabled = false;
};
