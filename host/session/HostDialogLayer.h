#pragma once

#include <functional>
#include <string>

#include "engine/scene/LayerColor.h"

namespace host {

// A message box or yes/no question drawn by the desktop host over the game: a dimmed
// screen, a panel with title and message, and one or two buttons, Yes and OK with a tick,
// No with a cross. It takes every touch while it is up. Nodes carry names ("hostDialog",
// "hostDialogMessage", "hostDialogYes", "hostDialogNo", "hostDialogOK", each button's picture
// its name + "Picture") so scripts can find and tap them.
class HostDialogLayer : public eng::LayerColor {
public:
    using AnswerHandler = std::function<void(bool yes)>;

    // `text` is "title|message" or a message alone; `question` shows Yes and No instead of OK.
    static HostDialogLayer* create(const std::string& text, bool question, AnswerHandler onAnswer);

    // Closes with an answer, as a tap on Yes / OK (true) or No (false) would.
    void answer(bool yes);
    bool isQuestion() const { return m_question; }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Below every touch priority of the game, so the dialog is asked first.
    static constexpr int kTouchPriority = -1000000;
    static constexpr int kZOrder = 1000000;

    HostDialogLayer() = default;  // use create()

private:
    bool initWithText(const std::string& text, bool question, AnswerHandler onAnswer);
    // A coloured button with `picture` (a tick or a cross) left of its word.
    eng::Node* addButton(const char* name, const char* caption, const char* picture, float x,
                         const eng::Color4B& color);
    eng::Node* buttonAt(const eng::Vec2& worldPoint) const;

    eng::Node* m_panel = nullptr;
    eng::Node* m_yes = nullptr;  // "OK" for a message box
    eng::Node* m_no = nullptr;
    bool m_question = false;
    bool m_answered = false;
    AnswerHandler m_onAnswer;
};

}  // namespace host
