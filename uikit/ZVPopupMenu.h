#pragma once

#include <vector>

#include "uikit/ZVToolbar.h"

// A toolbar whose main item unfolds a row and a column of items towards the middle of the
// screen, and folds them back stacked under itself on the next tap. The owner hears every
// click, the main item's included. Folded after creation and after every list change.
// Unfolding moves each item in 0.2 s with a slight overshoot; folding moves it back in 0.2 s.
class ZVPopupMenu : public ZVToolbar {
public:
    static constexpr int kDefaultMainItemTag = 3101;
    static constexpr int kDefaultButtonSpace = 10;  // points between neighbouring items
    static constexpr float kMoveDuration = 0.2f;    // s
    static constexpr float kRemoveDelay = 0.5f;     // s: a removed item first folds back

    static ZVPopupMenu* create(eng::Ref* target, eng::SEL_MenuHandler selector);

    // --- Items (tags without an item are skipped everywhere and take no place) ---
    void setMainItemTag(int tag);
    int getMainItemTag() const { return m_mainItemTag; }
    void setHorizontalItemTags(const int* tags, int count);
    void setVerticalItemTags(const int* tags, int count);
    int getHorizontalItemCount() const { return static_cast<int>(m_horizontalTags.size()); }
    int getVerticalItemCount() const { return static_cast<int>(m_verticalTags.size()); }
    // Removes at once when folded; when unfolded, folds (telling the owner) and removes after
    // kRemoveDelay.
    void removeItem(int tag);
    int getButtonSpace() const { return m_buttonSpace; }
    void setButtonSpace(int space) { m_buttonSpace = space; }

    // --- Folding ---
    bool isOpened() const { return m_opened; }
    void toggleMenu();
    // Nothing when unfolded; with notify the owner hears a main-item click.
    void openMenu(bool notify);
    // Nothing when folded unless forced; forced folding is at once. With notify the owner hears a
    // main-item click.
    void closeMenu(bool notify, bool force);
    // The main item shows its "_opened" picture while unfolded (framework sprites only).
    void refreshMainItem();

    // The main item toggles the menu before the owner hears it.
    void onMenuClick(eng::Ref* item) override;

protected:
    ZVPopupMenu() = default;

private:
    void openLists();
    void closeLists(bool animated);
    void unfoldList(const std::vector<int>& tags, const eng::Vec2& step, bool animated);
    void foldList(const std::vector<int>& tags, bool animated);
    void notifyMainItem();

    int m_mainItemTag = kDefaultMainItemTag;
    std::vector<int> m_horizontalTags;
    std::vector<int> m_verticalTags;
    bool m_opened = false;
    int m_buttonSpace = kDefaultButtonSpace;
};
