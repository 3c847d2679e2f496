/*
 * Folds and unfolds two lists of toolbar items around a main item, storing the lists as tags and
 * looking up the nodes whenever they are needed. A tap reaches onMenuClick, which toggles the menu
 * and then passes the click to the base toolbar for the owner. openLists sets m_opened and
 * closeLists clears it; both start the moves and then refresh the main item's picture. The main
 * item and the listed items have to be added before the lists are set, since folding skips what it
 * cannot find.
 */
#include "uikit/ZVPopupMenu.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "engine/scene/Director.h"
#include "framework/node/TQSprite.h"

namespace {

constexpr const char* kOpenedSuffix = "_";
constexpr const char* kOpenedName = "opened";

}  // namespace

ZVPopupMenu* ZVPopupMenu::create(eng::Ref* target, eng::SEL_MenuHandler selector) {
    return eng::initOrDrop(new ZVPopupMenu(), [&](ZVPopupMenu& m) { return m.init(target, selector); });
}

// --- Items -------------------------------------------------------------------------------------------

void ZVPopupMenu::setMainItemTag(int tag) {
    m_mainItemTag = tag;
    closeLists(false);
}

void ZVPopupMenu::setHorizontalItemTags(const int* tags, int count) {
    // A negative count gives an empty list.
    m_horizontalTags.assign(tags, tags + std::max(count, 0));
    foldList(m_horizontalTags, false);
}

void ZVPopupMenu::setVerticalItemTags(const int* tags, int count) {
    m_verticalTags.assign(tags, tags + std::max(count, 0));
    foldList(m_verticalTags, false);
}

void ZVPopupMenu::removeItem(int tag) {
    eng::Node* item = getItemByTag(tag);
    if (!item) return;
    // closeMenu clears m_opened, so the state is saved first to choose between delayed and
    // immediate removal.
    const bool folding = m_opened;
    closeMenu(true, false);  // the item folds back with the others before it goes
    for (std::vector<int>* tags : {&m_horizontalTags, &m_verticalTags})
        tags->erase(std::remove(tags->begin(), tags->end(), tag), tags->end());
    if (folding) {
        // The tag has left both lists by now, so reopening the menu during the delay neither moves
        // the item nor stops this action. The 0.5 s delay outlasts the 0.2 s fold.
        item->runAction(
            eng::Sequence::create(eng::DelayTime::create(kRemoveDelay), eng::RemoveSelf::create()));
    } else {
        item->removeFromParent();
    }
}

// --- Folding -----------------------------------------------------------------------------------------

void ZVPopupMenu::toggleMenu() {
    if (m_opened) {
        closeLists(true);
    } else {
        openLists();
    }
}

void ZVPopupMenu::openMenu(bool notify) {
    if (m_opened) return;
    toggleMenu();
    if (notify) notifyMainItem();
}

void ZVPopupMenu::closeMenu(bool notify, bool force) {
    if (!m_opened && !force) return;
    // Forcing also repeats the instant fold on a closed menu, which puts the items back under a
    // main item that has moved.
    closeLists(!force);
    if (notify) notifyMainItem();
}

void ZVPopupMenu::refreshMainItem() {
    auto* sprite = dynamic_cast<TQSprite*>(getItemByTag(m_mainItemTag));
    if (!sprite) return;
    if (m_opened) {
        sprite->loadSpriteTextureAddSuffix(kOpenedSuffix, kOpenedName, false);
    } else {
        sprite->loadSpriteTextureRemoveSuffix(kOpenedSuffix, false);
    }
}

void ZVPopupMenu::onMenuClick(eng::Ref* item) {
    auto* node = dynamic_cast<eng::Node*>(item);
    // Toggled before the owner is told, so its handler reads the new state from isOpened.
    if (node && node->getTag() == m_mainItemTag) toggleMenu();
    ZVToolbar::onMenuClick(item);
}

void ZVPopupMenu::notifyMainItem() {
    // Calls the base handler by name, because this class's onMenuClick would toggle the menu
    // straight back.
    if (eng::Node* main = getItemByTag(m_mainItemTag)) ZVToolbar::onMenuClick(main);
}

// The items unfold towards the middle of the screen, whichever corner the main item sits in.
void ZVPopupMenu::openLists() {
    eng::Node* main = getItemByTag(m_mainItemTag);
    if (m_opened || !main) return;
    m_opened = true;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Size box = main->boundingBox().size;
    const eng::Vec2 at = main->getPosition();
    const float space = static_cast<float>(m_buttonSpace);
    // With a 960x640 window, an 80x80 main item at (900, 40) and a space of 10, dx is -90 and dy
    // is 90: the row lands at x 810, 720 and the column at y 130, 220. The main item's size sets
    // the step for differently sized items too.
    const float dx = at.x > win.width / 2 ? -(space + box.width) : space + box.width;
    const float dy = at.y > win.height / 2 ? -(space + box.height) : space + box.height;
    unfoldList(m_horizontalTags, {dx, 0}, true);
    unfoldList(m_verticalTags, {0, dy}, true);
    refreshMainItem();
}

void ZVPopupMenu::closeLists(bool animated) {
    m_opened = false;
    foldList(m_horizontalTags, animated);
    foldList(m_verticalTags, animated);
    refreshMainItem();
}

void ZVPopupMenu::unfoldList(const std::vector<int>& tags, const eng::Vec2& step, bool animated) {
    eng::Node* main = getItemByTag(m_mainItemTag);
    if (!main) return;
    eng::Vec2 at = main->getPosition();
    for (int tag : tags) {
        eng::Node* item = getItemByTag(tag);
        if (!item) continue;
        at = at + step;
        // A fold still running ends in Hide, which would make the item vanish after it had
        // unfolded.
        item->stopAllActions();
        if (animated) {
            item->runAction(eng::Sequence::create(
                eng::Show::create(), eng::EaseBackOut::create(eng::MoveTo::create(kMoveDuration, at))));
        } else {
            item->setVisible(true);
            item->setPosition(at);
        }
    }
}

// Folded items lie stacked under the main item in list order.
void ZVPopupMenu::foldList(const std::vector<int>& tags, bool animated) {
    eng::Node* main = getItemByTag(m_mainItemTag);
    if (!main) return;
    const eng::Vec2 home = main->getPosition();
    for (int index = 0; index < static_cast<int>(tags.size()); ++index) {
        eng::Node* item = getItemByTag(tags[index]);
        if (!item) continue;
        if (animated) {
            item->stopAllActions();
            item->runAction(
                eng::Sequence::create(eng::MoveTo::create(kMoveDuration, home), eng::Hide::create()));
        } else {
            item->setVisible(false);
            item->setPosition(home);
            // With the main item at z 5 the list gets 4, 3, 2 and so on, so its first item lies on
            // top. The animated branch leaves the z order as it is.
            if (eng::Node* parent = item->getParent())
                parent->reorderChild(item, main->getZOrder() - 1 - index);
        }
    }
}
