#pragma once

#include <string>

#include "framework/node/TQLayer.h"

namespace eng {
class Sprite;
}

// A row of page dots, one of them shown selected. Centred on its position (the anchor places it).
class TQTrackBar : public TQLayer {
public:
    static TQTrackBar* create();
    bool init() override;

    // Dots from normalFile, the selected one from selectedFile, both scaled, `spacing` units apart.
    void setSpriteFile(const std::string& normalFile, const std::string& selectedFile, float scale,
                       float spacing);
    // Ignores n <= 0; rebuilds and selects dot 1 (a scroll layer then selects its own page).
    void setCount(int count);
    int getCount() const { return m_count; }
    // Ignores indices outside [0, count).
    void setSelectIndex(int index);
    int getSelectedIndex() const { return m_selectedIndex; }

protected:
    TQTrackBar() = default;

private:
    static constexpr int kSelectedDotTag = -1;

    void rebuild();

    int m_count = 0;
    int m_selectedIndex = -1;
    std::string m_normalFile, m_selectedFile;
    float m_scale = 1.f;
    float m_spacing = 0.f;
    eng::Sprite* m_selectedDot = nullptr;  // a child
};
