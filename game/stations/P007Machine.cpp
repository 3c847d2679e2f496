/*
 * Keeps the chosen shape, colour and running state and mirrors them in the displays, the button,
 * the skeleton and a looping sound. The setters store a value and call onResetUI, which derives
 * the displays and the button from both settings. A button click flips the running state through
 * turnOn or turnOff and then tells the owner. Parts that cannot be loaded or found are logged and
 * stay null, so the methods check each pointer before use.
 */
#include "game/stations/P007Machine.h"

#include "app/utils/TQUtils.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/node/TQButton.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "game/stations/P007Order.h"

namespace {

constexpr const char* kSparkleFile = "particles/magic.plist";
constexpr float kSparkleScale = 0.5f;
constexpr float kMixSeconds = 0.5f;
const char* const kAnimations[] = {"01", "02", "03"};

}  // namespace

P007Machine* P007Machine::create() {
    return eng::initOrDrop(new P007Machine(), [](P007Machine& m) { return m.initFromJsonFile(kLayoutFile); });
}

bool P007Machine::initFromJsonFile(const std::string& path) {
    if (!TQLayerJson::initFromJsonFile(path)) return false;
    setName("cottonCandyMachine");
    // Shared data: the cache keeps one parse for the process.
    TQSkeletonData* data = TQSkeletonDataCache::getInstance()->addSkeletonData(kSkeletonFile, kAtlasFile);
    m_skeleton = data ? TQSkeletonAnimation::createWithData(data) : nullptr;
    eng::Node* holder = getSubNodeByKey("position");
    // The skeleton needs its holder to be shown. If either is missing the pointer is dropped, and
    // turnOn and turnOff then skip the animation.
    if (m_skeleton && holder) {
        // The 3 is the length of kAnimations and has to change with it.
        m_skeleton->setAnimationMix(kAnimations, 3, kMixSeconds);
        m_skeleton->setName("machineSkeleton");
        holder->addChild(m_skeleton);
    } else {
        eng::logContentConsequence(eng::LogLevel::Error, "P007", {kSkeletonFile, kAtlasFile, path},
                                   "the machine runs without its skeleton (%s, %s)", kSkeletonFile,
                                   path.c_str());
        m_skeleton = nullptr;
    }
    m_button = getSubButtonByKey("machine_buttonOn");
    if (m_button) m_button->setOnClick(this, callfuncND_selector(P007Machine::onTurnOnOffClick));
    m_shapeDisplay = getSubSpriteByKey("machineShape001");
    m_colourDisplay = getSubSpriteByKey("machineColour001");
    m_body = getSubNodeByKey("machine");
    if (!m_button || !m_shapeDisplay || !m_colourDisplay || !m_body)
        eng::logContentConsequence(eng::LogLevel::Error, "P007", {path}, "machine layout incomplete (%s)",
                                   path.c_str());
    // The sparkles copy position and z-order from the displays, so this must follow their lookup.
    addSparkle(m_shapeDisplay, m_shapeSparkle);
    addSparkle(m_colourDisplay, m_colourSparkle);
    onResetUI();
    return true;
}

// Fills the caller's member through the reference; it stays null when the display has no parent or
// the particle file fails, and burst ignores null.
void P007Machine::addSparkle(TQSprite* display, eng::ParticleSystem*& sparkle) {
    if (!display || !display->getParent()) return;
    sparkle = eng::ParticleSystem::create(kSparkleFile);
    if (!sparkle) {
        eng::logContentConsequence(eng::LogLevel::Warning, "P007", {kSparkleFile},
                                   "machine display without sparkle (%s)", kSparkleFile);
        return;
    }
    sparkle->setPosition(display->getPosition());
    sparkle->setScale(kSparkleScale);
    // Stopped at once, so nothing sparkles until burst resets the system after a setting changes.
    sparkle->stopSystem();
    // Sharing the display's parent makes the copied position valid, and one z-order higher draws
    // the sparkle over the display.
    display->getParent()->addChild(sparkle, display->getZOrder() + 1);
}

void P007Machine::burst(eng::ParticleSystem* sparkle) {
    if (sparkle) sparkle->resetSystem();
}

// Does not look at m_turnedOn: the station's touch handlers hold back changes while the machine
// runs.
void P007Machine::setShape(int shape) {
    m_shape = shape;
    onResetUI();
    TQUtils::playEffect("button");
    burst(m_shapeSparkle);
}

void P007Machine::setColour(int colour) {
    m_colour = colour;
    onResetUI();
    TQUtils::playEffect("button");
    burst(m_colourSparkle);
}

// Zero means not chosen yet, so it hides the display and loads no picture. With shape 3 and colour
// 0, the shape shows, the colour is hidden and the button is disabled; setting colour 2 then
// enables it.
void P007Machine::onResetUI() {
    if (m_colourDisplay) {
        m_colourDisplay->setVisible(m_colour != 0);
        if (m_colour != 0)
            m_colourDisplay->loadSpriteTexture(P007Order::machineColourPicture(m_colour), false);
    }
    if (m_shapeDisplay) {
        m_shapeDisplay->setVisible(m_shape != 0);
        if (m_shape != 0) m_shapeDisplay->loadSpriteTexture(P007Order::machineShapePicture(m_shape), false);
    }
    if (m_button) m_button->setEnabled(m_shape != 0 && m_colour != 0, true);
}

void P007Machine::setEnabled(bool enabled, bool recursive) {
    // Read before the base call, which can reach the button when recursive, and written back
    // afterwards. Reading it later would pick up the station's state instead.
    const bool buttonEnabled = m_button && m_button->isEnabled();
    TQLayerJson::setEnabled(enabled, recursive);
    if (m_button) m_button->setEnabled(buttonEnabled, true);
}

void P007Machine::turnOn() {
    TQUtils::playEffect("switch");
    // Ends a loop that is still playing before m_soundId is overwritten; without its id that loop
    // could no longer be stopped.
    stopSound();
    m_soundId = static_cast<int>(TQUtils::playEffect("cotton_candy", true));
    if (m_skeleton) {
        m_skeleton->playAnimation("01", false);
        // "01" plays once and "02" is queued behind it to loop until turnOff plays "03".
        m_skeleton->addAnimation("02", true);
    }
    m_turnedOn = true;
}

void P007Machine::turnOff() {
    stopSound();
    if (m_skeleton) m_skeleton->playAnimation("03", false);
    m_turnedOn = false;
}

void P007Machine::stopSound() {
    if (m_soundId != -1) TQUtils::stopEffect(static_cast<unsigned>(m_soundId));
    // -1 stands for no sound, so turnOff followed by onExit stops the effect just once.
    m_soundId = -1;
}

void P007Machine::setOnClickTurnOnOff(eng::Ref* target, eng::SEL_CallFunc selector) {
    m_target = target;
    m_onOff = selector;
}

void P007Machine::onTurnOnOffClick(eng::Node*, void*) {
    if (m_filling) return;
    if (m_turnedOn) {
        turnOff();
    } else {
        turnOn();
    }
    // Called after the state has flipped, because the owner reads getIsTurnOn to learn which way
    // the click went.
    if (m_target && m_onOff) (m_target->*m_onOff)();
}

void P007Machine::onExit() {
    // The looping effect is not tied to the node, so it is stopped here in case the machine leaves
    // while running.
    stopSound();
    TQLayerJson::onExit();
}
