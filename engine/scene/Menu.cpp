/*
 * Turns a single touch into the selection and activation of a menu item. A touch that begins on a
 * usable item sets m_tracking; moves then change m_selectedItem, and the end of the touch
 * activates whichever item is selected at that moment. Cancelling the touch or leaving the scene
 * drops the selection without activating.
 */
#include "engine/scene/Menu.h"

#include "engine/base/CreateFunc.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"

namespace eng {

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    return createAutoreleasedWith<Menu>(&Menu::initWithItems, items);
}

bool Menu::init() {
    return initWithItems({});
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    Size window = Director::getInstance()->getWinSize();
    setPosition(window.width / 2, window.height / 2);
    for (MenuItem* item : items) addChild(item);
    return true;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // The pointer is not retained, so it is cleared before the base call may destroy the item.
    // Tracking goes on, and the finger can still move to another item.
    if (child && child == m_selectedItem) m_selectedItem = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    // Needed separately, because the base method detaches children without going through
    // removeChild.
    m_selectedItem = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused while one is tracked. Returning false leaves the touch unclaimed.
    if (m_tracking || !m_enabled || !isShownInTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_tracking = true;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!m_tracking) return;
    // Null once the finger slides off the items; tracking continues, so sliding back selects
    // again.
    MenuItem* item = itemForTouch(touch);
    if (item != m_selectedItem) select(item);
}

void Menu::onTouchEnded(Touch*) {
    if (!m_tracking) return;
    // The state is reset before the handler runs, since the handler may destroy this menu. No
    // member is touched after activate.
    MenuItem* item = m_selectedItem;
    m_selectedItem = nullptr;
    m_tracking = false;
    if (!item) return;
    // Held through the handler, which may well remove the menu and its items.
    item->retain();
    item->unselected();
    item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch*) {
    stopTracking();
}

void Menu::select(MenuItem* item) {
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = item;
    if (item) item->selected();
}

void Menu::stopTracking() {
    select(nullptr);
    m_tracking = false;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const std::vector<Node*>& children = getChildren();
    // Children are stored in drawing order, so walking backwards meets the topmost item first.
    // Children that are not menu items are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() &&
            item->containsWorldPoint(touch->getLocation())) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::isShownInTree() const {
    // A hidden ancestor hides the menu too, so checking its own flag would not be enough.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace eng
