/*
 * Gives a clickable sprite an optional title label, a sound and a bounce on click, and a looping
 * idle animation. The class-wide defaults live in function statics that the constructor copies, so
 * changing them reaches only buttons made later. Entering the scene starts the idle loop, while a
 * click passes the effect gate here before the sprite's own click handling sees it. Bounce and
 * idle run as actions with separate tags, by which a running one is found again.
 */
#include "framework/node/TQButton.h"

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "engine/scene/LabelTTF.h"

namespace {

// Tag of the idle animation, so entering the scene again does not start a second one.
constexpr int kIdleActionTag = 6386;

int& clickEffectDefault() {
    static int type = 0;
    return type;
}

std::string& clickSoundDefault() {
    static std::string key = "button";
    return key;
}

// Scale steps to 1.2, 1.0, 1.15, 1.0, 1.1, 1.0 of a tenth of a second each.
eng::ActionInterval* bounce() {
    // Six steps of 0.1 s make 0.6 s, so a round of idle type 1 with its 5 s wait takes 5.6 s. The
    // last step is 1.0, which leaves the button at that scale.
    const float scales[] = {1.2f, 1.f, 1.15f, 1.f, 1.1f, 1.f};
    std::vector<eng::FiniteTimeAction*> steps;
    for (float scale : scales) steps.push_back(eng::ScaleTo::create(0.1f, scale));
    return eng::Sequence::create(steps);
}

}  // namespace

TQButton::TQButton() : m_clickEffectType(clickEffectDefault()), m_clickSoundName(clickSoundDefault()) {}

TQButton::~TQButton() {
    if (m_title) m_title->release();
}

TQButton* TQButton::create() {
    return eng::initOrDrop(new TQButton(), [](TQButton& b) { return b.init(); });
}

TQButton* TQButton::create(const std::string& file) {
    return eng::initOrDrop(new TQButton(), [&](TQButton& b) { return b.initWithFile(file); });
}

void TQButton::setClickEffectDefault(int type) {
    clickEffectDefault() = type;
}

void TQButton::setClickButtonSoundName(const std::string& key) {
    clickSoundDefault() = key;
}

// --- Title -------------------------------------------------------------------------------------------

eng::LabelTTF* TQButton::getTitleControl() {
    if (!m_title) {
        eng::LabelTTF* title = eng::LabelTTF::create("", "Arial", 20.f);
        if (!title) return nullptr;  // the label named the font it could not use
        title->setAnchorPoint({0.5f, 0.5f});
        const eng::Size& size = getContentSize();
        // The centre comes from the content size at creation: 200 x 80 gives (100, 40).
        title->setPosition(size.width / 2.f, size.height / 2.f);
        m_title = title;
        // The button's own reference keeps the label, its text and its font alive when the
        // children are cleared; the destructor gives it back.
        m_title->retain();
    }
    // Game code may have cleared the button's children since.
    if (m_title->getParent() != this) {
        m_title->removeFromParent();
        addChild(m_title);
    }
    return m_title;
}

void TQButton::setTitle(const char* text) {
    eng::LabelTTF* title = getTitleControl();
    if (!title) return;
    title->setString(text ? text : "");
    title->setVisible(text != nullptr);
}

void TQButton::setTitleFont(const std::string& fontName) {
    if (eng::LabelTTF* title = getTitleControl()) title->setFontName(fontName);
}

void TQButton::setTitleColor(const eng::Color3B& color) {
    if (eng::LabelTTF* title = getTitleControl()) title->setColor(color);
}

void TQButton::setTitleFontSize(float size) {
    if (eng::LabelTTF* title = getTitleControl()) title->setFontSize(size);
}

// --- Effects ---------------------------------------------------------------------------------------------

void TQButton::playEffectScale() {
    eng::Action* action = bounce();
    action->setTag(kBounceActionTag);
    runAction(action);
}

void TQButton::onEnter() {
    TQSprite::onEnter();
    startIdleAnimation();
}

void TQButton::startIdleAnimation() {
    // Runs on each scene entry, so a type set while the button is in the scene waits for the next
    // one.
    if (m_idleAnimationType == 0 || getActionByTag(kIdleActionTag)) return;
    eng::ActionInterval* round = nullptr;
    if (m_idleAnimationType == 1) {
        round = eng::Sequence::create({eng::DelayTime::create(5.f), bounce()});
    } else if (m_idleAnimationType == 2) {
        round = eng::Sequence::create({eng::ScaleTo::create(1.f, 0.8f), eng::ScaleTo::create(1.f, 1.f)});
    }
    if (!round) return;
    eng::Action* idle = eng::RepeatForever::create(round);
    idle->setTag(kIdleActionTag);
    runAction(idle);
}

void TQButton::doEventClick(eng::Touch* touch) {
    if (m_clickEffectType != 0) {
        // A tap during the bounce is swallowed, so a fast double tap counts once.
        if (getActionByTag(kBounceActionTag)) return;
        // Types other than 0 and 1 get the sound without the bounce.
        if (!m_clickSoundName.empty()) TQUtils::playEffect(m_clickSoundName);
        if (m_clickEffectType == 1) playEffectScale();
    }
    TQSprite::doEventClick(touch);
}
