#pragma once

#include <string>

#include "engine/scene/MenuItemSprite.h"

namespace eng {

// A MenuItemSprite made from picture files; an empty name means no such image.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Ref* target = nullptr, SEL_MenuHandler selector = nullptr);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Ref* target = nullptr,
                                 SEL_MenuHandler selector = nullptr);
    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                       const std::string& disabledFile, Ref* target, SEL_MenuHandler selector);
    // Shows another picture as the normal image.
    void setNormalImageFile(const std::string& file);
};

}  // namespace eng
