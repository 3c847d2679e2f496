#pragma once

#include "game/core/GuideStage.h"
#include "game/core/touchLimit.h"
#include "game/core/touchMoveAnimtion.h"

// A tutorial step that shows a mask window and a hand gesture, each optional, while the station is
// in learn mode. With an existence time it ends by itself after that many seconds of updates; with
// -1 it lasts until the station moves on. Outside learn mode it shows nothing and never times out.
class GuideStageCommand : public GuideStage {
public:
    // A new command (not a node: the performer it is registered with deletes it). The window and the
    // gesture are copied; null leaves them unset.
    static GuideStageCommand* generate(PBase* base, const touchLimit* limit, const touchMoveAnimtion* move,
                                       float existTime);

    void setMoveInfo(const touchMoveAnimtion* move);
    void setTouchLimit(const touchLimit* limit);
    void setExistTime(float seconds) { m_existTime = seconds; }
    float getExistTime() const { return m_existTime; }

    void onEnter() override;
    void onUpdate(float dt) override;
    void onExit() override;

private:
    explicit GuideStageCommand(PBase* base) : GuideStage(base) {}
    bool inLearnMode() const;

    touchMoveAnimtion m_move;
    touchLimit m_limit;
    bool m_hasLimit = false;
    float m_existTime = -1.f;  // seconds; negative: until the station calls for the next stage
};
