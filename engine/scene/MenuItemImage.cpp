/*
 * Builds a three-state menu item from picture files by turning the names into sprites and handing
 * them to the sprite-based init, which owns the rest of the behaviour.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {
// A null result stands for an absent image. That is acceptable for the selected and disabled
// pictures, but the init fails without a normal one.
Node* spriteOrNull(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}
}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Ref* target, SEL_MenuHandler selector) {
    return create(normalFile, selectedFile, "", target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Ref* target, SEL_MenuHandler selector) {
    return createAutoreleasedWith<MenuItemImage>(&MenuItemImage::initWithFiles, normalFile, selectedFile,
                                                 disabledFile, target, selector);
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, Ref* target, SEL_MenuHandler selector) {
    return initWithNormalSprite(spriteOrNull(normalFile), spriteOrNull(selectedFile),
                                spriteOrNull(disabledFile), target, selector);
}

void MenuItemImage::setNormalImageFile(const std::string& file) {
    // A null sprite leaves the present picture in place instead of removing it. A new one also
    // resizes the item.
    if (Node* image = spriteOrNull(file)) setNormalImage(image);
}

}  // namespace eng
