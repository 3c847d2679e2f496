/*
 * Builds a modal dialog from coloured layers, labels and pictures, and turns a tap into one
 * yes-or-no answer. The text is split into title and message, the buttons are laid out on a
 * fixed-size panel, and the layer then claims touches. A finished touch is matched to a button and
 * passed to answer(), which scripts or keys can also reach directly. That method calls the handler
 * at most once and then takes the dialog off its parent.
 */
#include "host/session/HostDialogLayer.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

namespace host {

namespace {

constexpr float kPanelWidth = 600.f;
constexpr float kPanelHeight = 300.f;
constexpr float kButtonWidth = 180.f;
constexpr float kButtonHeight = 64.f;
constexpr float kPictureSize = 52.f;  // points, the tick or cross left of a button's word
const char* const kFont = "Arial";
// A child who cannot read yet answers by the picture.
const char* const kTickPicture = "button/ok.png";
const char* const kCrossPicture = "button/no.png";

// The text box is 600 - 60 = 540 points wide, which leaves 30 points free on either side when
// centred on the panel.
eng::LabelTTF* addLabel(eng::Node* parent, const std::string& text, float size, const eng::Vec2& at,
                        const eng::Color3B& color, const char* name) {
    eng::LabelTTF* label = eng::LabelTTF::create(text, kFont, size, eng::Size(kPanelWidth - 60.f, 0.f),
                                                 eng::TextHAlignment::Center);
    if (!label) return nullptr;
    label->setName(name);
    label->setColor(color);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

}  // namespace

// The new object starts with one reference. Failure releases it; success hands it to the
// autorelease pool, so the caller must add the dialog to a parent or retain it before the pool is
// cleared.
HostDialogLayer* HostDialogLayer::create(const std::string& text, bool question, AnswerHandler onAnswer) {
    auto* dialog = new HostDialogLayer();
    if (!dialog->initWithText(text, question, std::move(onAnswer))) {
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool HostDialogLayer::initWithText(const std::string& text, bool question, AnswerHandler onAnswer) {
    // The whole design area, whose middle is the middle of every fit, so a window resized
    // while the dialog is up still shows it dimmed and centred.
    const eng::Size design = eng::Director::getInstance()->getWinSize();
    if (!initWithColor({0, 0, 0, 150}, design.width, design.height)) return false;
    setName("hostDialog");
    m_question = question;
    m_onAnswer = std::move(onAnswer);

    eng::LayerColor* panel = eng::LayerColor::create({252, 246, 232, 255}, kPanelWidth, kPanelHeight);
    panel->setName("hostDialogPanel");
    // The position is the panel's lower left corner: in a design area of 1200 by 800 it would be
    // (300, 250).
    panel->setPosition((design.width - kPanelWidth) / 2.f, (design.height - kPanelHeight) / 2.f);
    addChild(panel);
    m_panel = panel;

    // Only the first bar splits: "Quit|Yes|No" gives the title "Quit" and the message "Yes|No".
    // Without a bar the whole text is the message and no title label is made.
    size_t bar = text.find('|');
    std::string title = bar == std::string::npos ? std::string() : text.substr(0, bar);
    std::string message = bar == std::string::npos ? text : text.substr(bar + 1);
    const eng::Color3B ink{70, 50, 40};
    if (!title.empty())
        addLabel(panel, title, 34.f, {kPanelWidth / 2.f, kPanelHeight - 50.f}, ink, "hostDialogTitle");
    addLabel(panel, message, 26.f, {kPanelWidth / 2.f, kPanelHeight / 2.f + 20.f}, ink, "hostDialogMessage");

    if (question) {
        // The centres are 300 - 90 - 30 = 180 and 300 + 90 + 30 = 420, so the buttons cover 90 to
        // 270 and 330 to 510 with a gap of 60 points.
        m_yes = addButton("hostDialogYes", "Yes", kTickPicture, kPanelWidth / 2.f - kButtonWidth / 2.f - 30.f,
                          {110, 180, 90, 255});
        m_no = addButton("hostDialogNo", "No", kCrossPicture, kPanelWidth / 2.f + kButtonWidth / 2.f + 30.f,
                         {220, 120, 90, 255});
    } else {
        // The single button is stored in m_yes, so tapping it answers true; m_no stays null.
        m_yes = addButton("hostDialogOK", "OK", kTickPicture, kPanelWidth / 2.f, {110, 180, 90, 255});
    }

    // Mode, priority and swallowing are settled before touches are switched on.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

eng::Node* HostDialogLayer::addButton(const char* name, const char* caption, const char* picture, float x,
                                      const eng::Color4B& color) {
    eng::LayerColor* button = eng::LayerColor::create(color, kButtonWidth, kButtonHeight);
    button->setName(name);
    // The parameter x is the button's centre, while the node is placed by its left edge, 90 points
    // further left.
    button->setPosition(x - kButtonWidth / 2.f, 30.f);
    m_panel->addChild(button);
    // The margin of (64 - 52) / 2 = 6 points equals the one above and below the picture, which
    // puts its centre at 6 + 26 = 32.
    const float pictureX = (kButtonHeight - kPictureSize) / 2.f + kPictureSize / 2.f;
    // A missing picture shows the engine's placeholder (logged once); the word still answers.
    // From a loaded sheet when one holds it, else its own file.
    if (eng::Sprite* icon = eng::Sprite::createFromSheetOrFile(picture)) {
        icon->setName(std::string(name) + "Picture");
        // Scales by height alone, so a picture 104 points high is halved. The lower bound of 1
        // prevents a division by zero.
        icon->setScale(kPictureSize / std::max(1.f, icon->getContentSize().height));
        icon->setPosition(pictureX, kButtonHeight / 2.f);
        button->addChild(icon);
    }
    eng::LabelTTF* label = eng::LabelTTF::create(caption, kFont, 28.f);
    if (label) {
        // Centres the word in the space right of the picture, between 58 and 180, which is at 119.
        label->setPosition((pictureX + kPictureSize / 2.f + kButtonWidth) / 2.f, kButtonHeight / 2.f);
        button->addChild(label);
    }
    return button;
}

// Converts the point into the button's own space, so the test holds wherever the panel sits.
// Points exactly on an edge count as inside.
eng::Node* HostDialogLayer::buttonAt(const eng::Vec2& worldPoint) const {
    for (eng::Node* button : {m_yes, m_no}) {
        if (!button) continue;
        eng::Vec2 local = button->convertToNodeSpace(worldPoint);
        eng::Size size = button->getContentSize();
        if (local.x >= 0.f && local.y >= 0.f && local.x <= size.width && local.y <= size.height)
            return button;
    }
    return nullptr;
}

// Claims a touch wherever it lands, even off the panel, so that swallowing keeps it from the game.
// Once answered, the dialog declines new touches.
bool HostDialogLayer::onTouchBegan(eng::Touch*) {
    return !m_answered;
}

void HostDialogLayer::onTouchEnded(eng::Touch* touch) {
    eng::Node* button = buttonAt(touch->getLocation());
    // Only a press that also began on the same button counts.
    if (button && button == buttonAt(touch->getStartLocation())) answer(button == m_yes);
}

// The flag is set before the handler runs, so a handler that calls answer() again returns at once.
// The extra reference also covers removeFromParent(); the closing release() may delete the object,
// so no member may be used after it.
void HostDialogLayer::answer(bool yes) {
    if (m_answered) return;
    m_answered = true;
    retain();  // the handler may drop the last other reference
    if (m_onAnswer) m_onAnswer(yes);
    removeFromParent();
    release();
}

}  // namespace host
