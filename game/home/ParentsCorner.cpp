/*
 * Runs a modal board of settings whose buttons are told apart by tag. show builds the corner, adds
 * it to the parent and starts the dialog. A tap then changes a stored setting in onButtonClick,
 * and refresh redraws the pictures from what is stored, so the board keeps no copy of its own. It
 * ends either in closeMe, which tells the opener, or in a yes to starting again, which does not.
 */
#include "game/home/ParentsCorner.h"

#include <string>

#include "app/ScreenScale.h"
#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "framework/layout/TQSpritePList.h"
#include "game/core/CustomerPatience.h"
#include "game/core/GameProgress.h"
#include "game/home/Welcome.h"
#include "uikit/ZVModalDialog.h"

namespace {

const char* kTag = "ParentsCorner";
constexpr const char* kFolder = "parentsCorner/";
// In the order of the Button tags. init compares their number with the board's sub nodes, so a
// button added to the board needs its name here too.
constexpr const char* kButtons[] = {"btnClose", "btnNormal", "btnGentle", "btnRelaxed",
                                    "btnMusic", "btnEffects", "btnStartAgain"};
// refresh indexes this by the patience level, so the order must follow CustomerPatience's levels.
constexpr const char* kPatiencePictures[] = {"normal", "gentle", "relaxed"};
constexpr float kRemoveAfterClose = 1.f;  // s, once the dialog has animated out
constexpr float kSceneFade = 0.5f;

std::string picture(const char* name, bool on) {
    return std::string(kFolder) + name + (on ? "_on" : "") + ".png";
}

std::string switchPicture(const char* name, bool on) {
    return std::string(kFolder) + name + (on ? "_on" : "_off") + ".png";
}

}  // namespace

ParentsCorner* ParentsCorner::show(eng::Node* parent, int z, eng::Ref* target, eng::SEL_CallFunc onClosed) {
    if (!parent) return nullptr;
    ParentsCorner* corner =
        eng::initOrDrop(new ParentsCorner(), [&](ParentsCorner& c) { return c.init(target, onClosed); });
    if (!corner) return nullptr;
    parent->addChild(corner, z);
    corner->m_dialog->show(ZVModalDialogAnimationTypeBounce);
    return corner;
}

bool ParentsCorner::init(eng::Ref* target, eng::SEL_CallFunc onClosed) {
    if (!eng::Layer::init()) return false;
    m_target = target;
    m_onClosed = onClosed;
    m_board = TQSpritePList::create(kDialogFile, false);
    if (!m_board || m_board->getSubNodeCount() != static_cast<int>(std::size(kButtons))) {
        ENG_LOGW(kTag, "the corner's board lacks its buttons (%s)", kDialogFile);
        return false;
    }
    for (const char* name : kButtons) {
        // One step ahead of the dialog and the board, which get kTouchPriority itself below: lower
        // values come first.
        m_board->setSubSpriteOnClick(name, this, callfuncND_selector(ParentsCorner::onButtonClick), kTouchPriority - 1,
                                     nullptr, "");
        if (eng::Node* button = m_board->getSubNodeByKey(name)) button->setName(name);  // for scripts
    }
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    m_board->setPosition(window.width / 2.f, window.height / 2.f);
    m_board->setScale(TO_SCALE_HEIGHT);
    refresh();

    m_dialog = ZVModalDialog::create(m_board);
    if (!m_dialog) return false;
    m_dialog->touchPriority = kTouchPriority;
    m_board->touchPriority = kTouchPriority;
    m_dialog->setName("parentsCorner");
    addChild(m_dialog);
    return true;
}

void ParentsCorner::refresh() {
    const int patience = CustomerPatience::get();
    for (int level = CustomerPatience::Normal; level <= CustomerPatience::Relaxed; ++level) {
        // Level 2 finds the button with tag 3 and the picture "relaxed"; the one level equal to
        // the stored patience gets the "_on" picture.
        if (TQSprite* button = m_board->getSubSpriteByIndex(kNormalTag + level))
            button->loadSpriteTexture(picture(kPatiencePictures[level], level == patience), false);
    }
    // The settings hold mute flags while the pictures show what is on, hence the negation here and
    // for the effects.
    if (TQSprite* music = m_board->getSubSpriteByIndex(kMusicTag))
        music->loadSpriteTexture(switchPicture("music", !TQUtils::getIsBGMusicMute()), false);
    if (TQSprite* effects = m_board->getSubSpriteByIndex(kEffectsTag))
        effects->loadSpriteTexture(switchPicture("effects", !TQUtils::getIsEffectMute()), false);
}

void ParentsCorner::onButtonClick(eng::Node* node, void*) {
    if (!node || !m_dialog->isShowing()) return;
    const int tag = node->getTag();
    TQUtils::playEffect(tag == kCloseTag ? "close" : "button");
    switch (tag) {
        case kCloseTag:
            closeMe();
            return;
        case kNormalTag:
        case kGentleTag:
        case kRelaxedTag:
            // The reverse of the sum in refresh: tag 3 gives level 2.
            CustomerPatience::set(static_cast<CustomerPatience::Level>(tag - kNormalTag));
            break;
        case kMusicTag:
            TQUtils::setIsBGMusicMute(!TQUtils::getIsBGMusicMute());
            break;
        case kEffectsTag:
            TQUtils::setIsEffectMute(!TQUtils::getIsEffectMute());
            break;
        case kStartAgainTag:
            // Nothing is cleared yet. The answer arrives in onStartAgainAnswer, so there is no
            // changed setting to redraw.
            TQUtils::showMessageYesNo(kStartAgainQuestion, kStartAgainTag, this,
                                      static_cast<SEL_HostCallback>(&ParentsCorner::onStartAgainAnswer));
            return;
        default:
            return;
    }
    refresh();
}

void ParentsCorner::onStartAgainAnswer(int, const char* value) {
    // Anything but an exact "yes", a null included, leaves the progress as it is.
    if (!value || std::string(value) != "yes") return;
    ENG_LOGI(kTag, "the progress is cleared: the game starts again");
    GameProgress::clear();
    // Closes the dialog directly and not through closeMe, so m_onClosed does not run and no
    // delayed removal is started.
    m_dialog->close(false);
    // As on a first start: the title, the play button and the train rolling in.
    Welcome::s_firstRun = true;
    Welcome::s_lastTrainPosX = -1.f;
    // The two statics above are set before this call, so they are in place while the new home
    // scene is built.
    if (eng::Scene* home = Welcome::scene()) TQUtils::showScene(home, kSceneFade);
}

void ParentsCorner::closeMe() {
    if (!m_dialog->isShowing()) return;
    m_dialog->close(false);
    // The corner stays in the tree for a second while the dialog animates out, then removes
    // itself. The opener is told at once, not after that wait.
    runAction(eng::Sequence::create({eng::DelayTime::create(kRemoveAfterClose), eng::RemoveSelf::create()}));
    if (m_target && m_onClosed) (m_target->*m_onClosed)();
}
