/*
 * Shows one of three child nodes according to the enabled and selected flags held by MenuItem.
 * Changes of image or state end in updateImagesVisibility, which derives the visibility of the
 * pictures afresh.
 */
#include "engine/scene/MenuItemSprite.h"

#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    return createAutoreleasedWith<MenuItemSprite>(&MenuItemSprite::initWithNormalSprite, normal, selected,
                                                  disabled, target, selector);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector) {
    // The normal image is required: it sizes the item and is the fallback for the other two.
    if (!normal) {
        ENG_LOGE("MenuItemSprite", "no normal image (null)");
        return false;
    }
    if (!initWithTarget(target, selector)) return false;
    // Fades and tints of the item reach its pictures.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the same node again must stop here, as removing it could destroy it before it is
    // added back. A new image must not have a parent yet, because addChild refuses one that does.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // Places the picture's bottom-left corner at the item's origin, so it covers the rectangle
        // used for touch tests.
        image->setAnchorPoint({0.f, 0.f});
        image->setPosition(0.f, 0.f);
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    // The touch area follows the normal image, whatever the sizes of the others.
    setContentSize(image ? image->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // Disabled wins over selected. A disabled item without a disabled image makes both flags
    // false, so the normal image shows.
    bool showDisabled = !isEnabled() && m_disabled;
    bool showSelected = isEnabled() && isSelected() && m_selectedImage;
    if (m_normal) m_normal->setVisible(!showDisabled && !showSelected);
    if (m_selectedImage) m_selectedImage->setVisible(showSelected);
    if (m_disabled) m_disabled->setVisible(showDisabled);
}

}  // namespace eng
