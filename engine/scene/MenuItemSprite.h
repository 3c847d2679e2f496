#pragma once

#include "engine/scene/MenuItem.h"

namespace eng {

// A menu item shown by up to three nodes (usually sprites): normal, selected (while pressed) and
// disabled. A missing selected or disabled image falls back to the normal one.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  Ref* target = nullptr, SEL_MenuHandler selector = nullptr);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                              SEL_MenuHandler selector);

    // Each replaces the image (a null removes it); the normal image gives the item its size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* m_normal = nullptr;  // children of the item
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace eng
