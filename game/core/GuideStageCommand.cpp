/*
 * Shows one tutorial hint through the station on entering, counts down its time on updates and
 * takes the hint away on leaving. It reports Finished through m_state, which the performer polls
 * after each update.
 */
#include "game/core/GuideStageCommand.h"

#include "game/core/PBase.h"

GuideStageCommand* GuideStageCommand::generate(PBase* base, const touchLimit* limit,
                                               const touchMoveAnimtion* move, float existTime) {
    auto* command = new GuideStageCommand(base);
    command->setTouchLimit(limit);
    command->setMoveInfo(move);
    command->setExistTime(existTime);
    return command;
}

void GuideStageCommand::setMoveInfo(const touchMoveAnimtion* move) {
    m_move = move ? *move : touchMoveAnimtion{};
    // Set after the copy, so the pointer alone decides whether there is a gesture, whatever flag
    // the caller's struct carried.
    m_move.valid = move != nullptr;
}

void GuideStageCommand::setTouchLimit(const touchLimit* limit) {
    m_limit = limit ? *limit : touchLimit{};
    m_hasLimit = limit != nullptr;
}

bool GuideStageCommand::inLearnMode() const {
    return m_base && m_base->isLearnMode();
}

void GuideStageCommand::onEnter() {
    m_state = Running;
    if (!inLearnMode()) return;
    if (m_hasLimit) m_base->showLearnTouchAreaTo(m_limit.centre, m_limit.scaleX, m_limit.scaleY);
    if (m_move.valid) m_base->showLearnHand(m_move.from, m_move.to);
}

void GuideStageCommand::onUpdate(float dt) {
    // A negative time means no limit, and also that the countdown has already ended. With 0 the
    // first update of positive length finishes the stage.
    if (!inLearnMode() || m_existTime < 0.f) return;
    m_existTime -= dt;
    if (m_existTime < 0.f) m_state = Finished;
}

void GuideStageCommand::onExit() {
    if (inLearnMode()) {
        m_base->hideLearnTouchArea();
        m_base->hideLearnHand();
    }
    // Set outside learn mode too, where onUpdate never finishes the stage.
    m_state = Finished;
}
