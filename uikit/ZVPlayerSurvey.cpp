/*
 * Asks the player's gender or age in a modal dialog and then lets the owner go on through its
 * callback. The entry points skip a question already answered; otherwise showDialog builds the
 * survey from a layout, adds it to the parent and shows it. A click goes through onButtonClick to
 * the gender or age handler, and a valid answer is reported, marked as given and followed by
 * closeMe, which calls the owner. The owner is also called when the question is skipped or the
 * survey cannot open, so its next step belongs in the callback. Only the fact of having answered
 * is stored here; the answer itself goes into the reported event.
 */
#include "uikit/ZVPlayerSurvey.h"

#include <cstdlib>
#include <iterator>

#include "app/MarketingHooks.h"
#include "app/ScreenScale.h"
#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "framework/layout/TQLayerJson.h"
#include "uikit/ZVModalDialog.h"

namespace {

const char* kTag = "ZVPlayerSurvey";

// Indexed by the value of ZVSurveyType, so the order here has to follow that enum.
constexpr const char* kLayouts[] = {
    "playerSurvey/gender/gender.json",
    "playerSurvey/age_pink/age_pink.json",
    "playerSurvey/age_green/age_green.json",
};
constexpr const char* kGenderButtons[] = {"btnGirl", "btnBoy"};
constexpr const char* kAgeButtons[] = {"btnOK", "btnCancel", "num0", "num1", "num2", "num3", "num4",
                                       "num5", "num6", "num7", "num8", "num9"};
constexpr int kStandardClickEffect = 1;
constexpr size_t kMaxAgeDigits = 2;
constexpr size_t kDigitAt = 3;            // "num" + the digit
constexpr float kRemoveAfterClose = 1.f;  // s, once the dialog has animated out

bool isAnswered(const char* key) {
    return eng::UserDefault::getInstance()->getBoolForKey(key, false);
}

void showUnlessAnswered(const char* key, ZVSurveyType type, eng::Node* parent, int z, eng::Ref* owner,
                        eng::SEL_CallFunc selector) {
    if (isAnswered(key)) {
        // The callback runs before this function returns, so the owner must be ready for it when
        // it asks for the dialog.
        if (owner && selector) (owner->*selector)();
        return;
    }
    ZVPlayerSurvey::showDialog(type, parent, z, owner, selector);
}

}  // namespace

void ZVPlayerSurvey::showGenderDialog(eng::Node* parent, int z, eng::Ref* owner, eng::SEL_CallFunc selector) {
    showUnlessAnswered(kGenderKey, ZVSurveyTypeGender, parent, z, owner, selector);
}

// Pink and green share kAgeKey, so an answer given in one keeps the other from opening through
// these entry points too.
void ZVPlayerSurvey::showAgeDialogPink(eng::Node* parent, int z, eng::Ref* owner, eng::SEL_CallFunc selector) {
    showUnlessAnswered(kAgeKey, ZVSurveyTypeAgePink, parent, z, owner, selector);
}

void ZVPlayerSurvey::showAgeDialogGreen(eng::Node* parent, int z, eng::Ref* owner, eng::SEL_CallFunc selector) {
    showUnlessAnswered(kAgeKey, ZVSurveyTypeAgeGreen, parent, z, owner, selector);
}

const char* ZVPlayerSurvey::layoutFile(ZVSurveyType type) {
    const int index = static_cast<int>(type);
    // A type outside the table gives "", which init takes as a reason to fail.
    return index >= 0 && index < static_cast<int>(std::size(kLayouts)) ? kLayouts[index] : "";
}

ZVPlayerSurvey* ZVPlayerSurvey::showDialog(ZVSurveyType type, eng::Node* parent, int z, eng::Ref* owner,
                                           eng::SEL_CallFunc selector) {
    ZVPlayerSurvey* survey =
        parent ? eng::initOrDrop(new ZVPlayerSurvey(), [&](ZVPlayerSurvey& s) { return s.init(type, owner, selector); })
               : nullptr;
    if (!survey) {
        // The owner goes on as if the player had skipped the question; it is asked again next time.
        eng::logContentConsequence(eng::LogLevel::Warning, kTag, {layoutFile(type)},
                                   "the survey cannot open, the game goes on without it (%s)",
                                   layoutFile(type));
        // A null result therefore means that the owner has already been called, not that it still
        // has to be.
        callBack(owner, selector);
        return nullptr;
    }
    // Added before it is shown, because the dialog sizes its mask through the world transform,
    // which depends on the parents above it.
    parent->addChild(survey, z);
    survey->show();
    return survey;
}

bool ZVPlayerSurvey::init(ZVSurveyType type, eng::Ref* owner, eng::SEL_CallFunc selector) {
    if (!eng::Layer::init()) return false;
    const char* file = layoutFile(type);
    if (!*file) return false;
    m_type = type;
    m_owner = owner;
    m_selector = selector;
    m_layout = TQLayerJson::create(file);
    if (!m_layout) return false;
    const bool gender = type == ZVSurveyTypeGender;
    auto wire = [this, file](const char* name) {
        if (!m_layout->getSubNodeByKey(name)) {
            eng::logContentConsequence(eng::LogLevel::Warning, kTag, {file},
                                       "the survey's layout lacks \"%s\" (%s)", name, file);
            return false;
        }
        m_layout->setSubNodeOnClick(name, this, callfuncND_selector(ZVPlayerSurvey::onButtonClick),
                                    kStandardClickEffect, kButtonTouchPriority, true);
        return true;
    };
    bool complete = true;
    if (gender) {
        // wire stands to the left of && so that it runs for every name even after one has failed;
        // the log then lists all the missing buttons at once.
        for (const char* name : kGenderButtons) complete = wire(name) && complete;
    } else {
        for (const char* name : kAgeButtons) complete = wire(name) && complete;
        eng::LabelTTF* label = m_layout->getSubLabelByKey("textAge");
        if (!label) {
            eng::logContentConsequence(eng::LogLevel::Warning, kTag, {file},
                                       "the survey's layout lacks \"textAge\" (%s)", file);
        }
        // The label is as necessary as the buttons: onAgeClick uses it without a null check.
        complete = complete && label;
        if (label) label->setString("");
        // There is nothing to clear yet; the first digit brings the button out.
        if (eng::Node* cancel = m_layout->getSubNodeByKey("btnCancel")) cancel->setVisible(false);
    }
    if (!complete) return false;

    const eng::Size window = eng::Director::getInstance()->getWinSize();
    m_layout->setAnchorPoint({0.5f, 0.5f});
    m_layout->ignoreAnchorPointForPosition(false);
    m_layout->setPosition(window.width / 2.f, window.height / 2.f);
    // Set before the layout is wrapped, because ZVModalDialog records the scale at that point and
    // animates relative to it.
    m_layout->setScale(TO_SCALE_HEIGHT);
    m_dialog = ZVModalDialog::create(m_layout);
    if (!m_dialog) return false;
    // Both priorities are set after create, since the dialog's init writes its own defaults to
    // itself and to the content.
    m_dialog->touchPriority = kDialogTouchPriority;
    m_layout->touchPriority = kDialogTouchPriority;
    m_dialog->setName("playerSurvey");
    addChild(m_dialog);
    return true;
}

void ZVPlayerSurvey::show() {
    m_dialog->show(ZVModalDialogAnimationTypeBounce);
}

void ZVPlayerSurvey::closeMe() {
    if (m_closed) return;
    // Set before the callback, so an owner that calls closeMe again from there, or a click while
    // the dialog animates out, does not lead to a second callback.
    m_closed = true;
    TQUtils::playEffect("close");
    m_dialog->close(false);
    // The dialog is only hidden, after 0.6 s, so the survey removes itself and the dialog with it
    // once that is over.
    runAction(eng::Sequence::create({eng::DelayTime::create(kRemoveAfterClose), eng::RemoveSelf::create()}));
    // Comes last, because the owner may do anything here, even take the survey down; no member is
    // used after it. The dialog is still animating out at this point.
    callBack(m_owner, m_selector);
}

void ZVPlayerSurvey::callBack(eng::Ref* owner, eng::SEL_CallFunc selector) {
    if (owner && selector) (owner->*selector)();
}

// --- Answers ---------------------------------------------------------------------------------------

void ZVPlayerSurvey::onButtonClick(eng::Node* node, void*) {
    if (!node || m_closed) return;
    // The handlers tell the buttons apart by their layout keys, so renaming one in the layout
    // means changing it here and in the button tables as well.
    const char* name = m_layout->getSubKeyByNode(node);
    if (!name) return;
    if (m_type == ZVSurveyTypeGender) {
        onGenderClick(name);
    } else {
        onAgeClick(name);
    }
}

void ZVPlayerSurvey::onGenderClick(const std::string& name) {
    if (name == "btnGirl") {
        answer(kGenderKey, "gender,girl");
    } else if (name == "btnBoy") {
        answer(kGenderKey, "gender,boy");
    }
}

void ZVPlayerSurvey::onAgeClick(const std::string& name) {
    eng::LabelTTF* label = m_layout->getSubLabelByKey("textAge");
    eng::Node* cancel = m_layout->getSubNodeByKey("btnCancel");
    const std::string text = label->getString();
    if (name == "btnCancel") {
        label->setString("");
        cancel->setVisible(false);
    } else if (name == "btnOK") {
        // "0" and "00" get the message instead of being accepted; "07" counts as 7 and is reported
        // as typed, "age,07".
        if (!text.empty() && std::atoi(text.c_str()) > 0) {
            answer(kAgeKey, "age," + text);
        } else {
            TQUtils::showMessage(kEnterAgeMessage);
        }
    } else if (name.size() == kDigitAt + 1 && name.compare(0, kDigitAt, "num") == 0) {
        // Two digits keep the age at 99 or below.
        if (text.size() == kMaxAgeDigits) return;  // a third digit is refused
        label->setString(text + name.substr(kDigitAt));
        cancel->setVisible(true);
    }
}

void ZVPlayerSurvey::answer(const char* key, const std::string& detail) {
    MarketingHooks::reportEvent("survey", detail.c_str());
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // Stored and flushed before closeMe, whose callback may lead straight to code that checks this
    // flag, and so that the question does not come back if the game ends soon after.
    settings->setBoolForKey(key, true);
    settings->flush();
    closeMe();
}
