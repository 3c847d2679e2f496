/*
 * Owns the tutorial stages and walks through them by index, calling onEnter, onUpdate and onExit
 * on the current one. Stages are registered before launch; an index outside the list means that
 * nothing is running, and the calls then do nothing.
 */
#include "game/core/GuidePerformer.h"

#include "game/core/GuideStage.h"

GuidePerformer::~GuidePerformer() = default;

void GuidePerformer::registStage(GuideStage* stage) {
    if (stage) m_stages.emplace_back(stage);
}

GuideStage* GuidePerformer::current() const {
    return m_index >= 0 && m_index < getStageCount() ? m_stages[m_index].get() : nullptr;
}

void GuidePerformer::launch() {
    m_index = 0;
    if (GuideStage* stage = current()) stage->onEnter();
}

void GuidePerformer::update(float dt) {
    GuideStage* stage = current();
    if (!stage) return;
    stage->onUpdate(dt);
    if (stage->queryState() == GuideStage::Finished) forceDoNextStage();
}

void GuidePerformer::forceDoNextStage() {
    GuideStage* stage = current();
    if (!stage) return;
    // The old stage exits before the index moves and the next one enters, so whatever it showed is
    // taken down first. After the last stage the index equals the stage count and current() gives
    // null.
    stage->onExit();
    ++m_index;
    if (GuideStage* next = current()) next->onEnter();
}

bool GuidePerformer::isCompleted() const {
    return current() != nullptr;
}

void GuidePerformer::clearAllStage() {
    m_stages.clear();
}
