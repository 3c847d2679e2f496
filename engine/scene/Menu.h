#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace eng {

class MenuItem;

// A layer of MenuItem children that takes one finger at a time: the item under the finger shows
// its selected look while pressed (following the finger from item to item) and is activated when
// the finger lifts over it. Takes touches one by one, swallowing, at priority -128 unless told
// otherwise (setTouchPriority before it enters the scene).
class Menu : public Layer {
public:
    static constexpr int kDefaultTouchPriority = -128;

    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    // Window-sized, centred in the window.
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    // A disabled menu takes no touches.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // The item under the finger while a touch is held.
    MenuItem* getSelectedItem() const { return m_selectedItem; }

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onExit() override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    // The topmost visible, enabled item under the touch.
    MenuItem* itemForTouch(const Touch* touch) const;
    bool isShownInTree() const;
    void select(MenuItem* item);
    void stopTracking();

    MenuItem* m_selectedItem = nullptr;  // a child, so not retained
    bool m_tracking = false;
    bool m_enabled = true;
};

}  // namespace eng
