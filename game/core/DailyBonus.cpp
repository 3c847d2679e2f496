/*
 * Pays the day's bonus when one is due and shows the week with its stamps. showItIfNeed runs the
 * whole path: checkDays decides and pays, create loads the layout with the stamps hidden, and show
 * wraps the dialog in a modal one. Once the enter transition is over, the stamps up to m_days
 * appear in turn.
 */
#include "game/core/DailyBonus.h"

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "engine/scene/Director.h"
#include "game/core/DailyBonusCalendar.h"
#include "game/core/JourneyTable.h"
#include "uikit/ZVModalDialog.h"

namespace {

constexpr int kButtonTouchPriority = -128;

std::string stampName(int day) {
    return TQUtils::createFileName("ok", day, 3, "");
}

}  // namespace

int DailyBonus::checkDays() {
    return DailyBonusCalendar::checkDays();
}

int DailyBonus::getDays() {
    return DailyBonusCalendar::getDays();
}

// checkDays pays as it decides, so the gold is in the total before the dialog is built, and a
// layout that fails to load does not cost the bonus. The null test comes first so that nothing is
// paid without a node to show it on.
bool DailyBonus::showItIfNeed(eng::Node* node, int zOrder) {
    if (!node) return false;
    const int days = checkDays();
    if (days <= 0) return false;
    DailyBonus* dialog = create(days);
    if (!dialog) return false;
    dialog->show(node, zOrder);
    return true;
}

DailyBonus* DailyBonus::create(int days) {
    return eng::initOrDrop(new DailyBonus(), [days](DailyBonus& d) { return d.init(days); });
}

bool DailyBonus::init(int days) {
    if (!initFromJsonFile(kLayoutFile)) return false;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setAnchorPoint({0.5f, 0.5f});
    ignoreAnchorPointForPosition(false);
    setPosition(window.width / 2, window.height / 2);
    setSubNodeOnClick("buttonClose", this, callfuncND_selector(DailyBonus::onButtonClick), -1,
                      kButtonTouchPriority, true);
    m_days = days;
    for (int day = 1; day <= JourneyTable::kDaysPerWeek; ++day) {
        if (eng::Node* stamp = getSubNodeByKey(stampName(day))) stamp->setVisible(false);
    }
    return true;
}

void DailyBonus::show(eng::Node* node, int zOrder) {
    ZVModalDialog* dialog = ZVModalDialog::create(this);
    if (!dialog || !node) return;
    node->addChild(dialog, zOrder);
    dialog->show(ZVModalDialogAnimationTypeBack);
}

void DailyBonus::onEnterTransitionDidFinish() {
    TQLayerJson::onEnterTransitionDidFinish();
    for (int day = 1; day <= m_days && day <= JourneyTable::kDaysPerWeek; ++day) {
        eng::Node* stamp = getSubNodeByKey(stampName(day));
        if (!stamp) continue;
        stamp->setScale(0.1f);
        // Each stamp waits 0.15 s longer than the one before: day 1 starts at 0.3 s, day 3 at 0.6
        // s, day 7 at 1.2 s. It overshoots to 1.5 and settles at 1 after 0.3 s.
        stamp->runAction(eng::Sequence::create({
            eng::DelayTime::create(0.3f + 0.15f * static_cast<float>(day - 1)),
            eng::Show::create(),
            eng::Spawn::create({eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, 1.5f)}),
            eng::ScaleTo::create(0.1f, 1.f),
        }));
    }
}

void DailyBonus::onButtonClick(eng::Node*, void*) {
    // The parent is the modal dialog only after show has wrapped this one; under another parent
    // the click does nothing.
    if (auto* dialog = dynamic_cast<ZVModalDialog*>(getParent())) dialog->close(true);
}
