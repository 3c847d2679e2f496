/*
 * Draws a row of evenly spaced dots as child sprites and moves one selected sprite over the
 * current dot's place. Both setters end in a full rebuild that drops the selection, so set the
 * pictures first, then the count, then the index. Changing the pictures later leaves no dot
 * selected until setSelectIndex runs again.
 */
#include "framework/node/TQTrackBar.h"

#include "engine/base/InitOrDrop.h"
#include "engine/scene/Sprite.h"

TQTrackBar* TQTrackBar::create() {
    return eng::initOrDrop(new TQTrackBar(), [](TQTrackBar& bar) { return bar.init(); });
}

bool TQTrackBar::init() {
    if (!TQLayer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({});
    return true;
}

void TQTrackBar::setSpriteFile(const std::string& normalFile, const std::string& selectedFile, float scale,
                               float spacing) {
    m_normalFile = normalFile;
    m_selectedFile = selectedFile;
    m_scale = scale;
    m_spacing = spacing;
    rebuild();
}

void TQTrackBar::setCount(int count) {
    if (count <= 0) return;
    m_count = count;
    rebuild();
    // Indices start at 0, so this is the second dot; with a count of 1 it is out of range and
    // nothing is selected.
    setSelectIndex(1);
}

void TQTrackBar::rebuild() {
    removeAllChildren();
    // The old sprite went with the children, so its pointer must go too.
    m_selectedDot = nullptr;
    m_selectedIndex = -1;
    if (m_count < 1 || m_normalFile.empty()) return;

    // Without a selected picture the dots still show, only none of them stands out.
    m_selectedDot = m_selectedFile.empty() ? nullptr : eng::Sprite::create(m_selectedFile);
    eng::Size dot;
    if (m_selectedDot) {
        m_selectedDot->setScale(m_scale);
        m_selectedDot->setAnchorPoint({0.f, 0.f});
        m_selectedDot->setVisible(false);
        // Tag -1 lies outside the dot tags, 0 to count - 1, so an index lookup cannot find this
        // sprite.
        addChild(m_selectedDot, 1, kSelectedDotTag);
        dot = m_selectedDot->getContentSize();
        dot = {dot.width * m_scale, dot.height * m_scale};
    }
    for (int i = 0; i < m_count; ++i) {
        eng::Sprite* normal = eng::Sprite::create(m_normalFile);
        if (!normal) return;  // the texture cache has named the missing picture
        normal->setScale(m_scale);
        normal->setAnchorPoint({0.f, 0.f});
        if (!m_selectedDot && i == 0) {
            dot = {normal->getContentSize().width * m_scale, normal->getContentSize().height * m_scale};
        }
        // Dots 10 wide after scaling, with spacing 4, start at x = 0, 14 and 28; three of them
        // make the content 38 wide.
        normal->setPosition(static_cast<float>(i) * (dot.width + m_spacing), 0.f);
        addChild(normal, 0, i);
    }
    setContentSize(
        {dot.width * static_cast<float>(m_count) + static_cast<float>(m_count - 1) * m_spacing, dot.height});
}

void TQTrackBar::setSelectIndex(int index) {
    if (index < 0 || index >= m_count) return;
    eng::Node* target = getChildByTag(index);
    if (!target) return;
    // Shown again before the target is hidden, so selecting the same index twice still ends with
    // that dot hidden.
    if (eng::Node* previous = m_selectedIndex >= 0 ? getChildByTag(m_selectedIndex) : nullptr) {
        previous->setVisible(true);
    }
    m_selectedIndex = index;
    if (!m_selectedDot) return;
    m_selectedDot->setPosition(target->getPosition());
    m_selectedDot->setVisible(true);
    target->setVisible(false);
}
