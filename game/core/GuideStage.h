#pragma once

class PBase;

// One step of a tutorial run by GuidePerformer.
class GuideStage {
public:
    enum State { NotStarted = 0, Running = 1, Finished = 2 };

    explicit GuideStage(PBase* base) : m_base(base) {}
    virtual ~GuideStage() = default;
    GuideStage(const GuideStage&) = delete;
    GuideStage& operator=(const GuideStage&) = delete;

    virtual int queryState() { return m_state; }
    virtual void onEnter() = 0;
    virtual void onUpdate(float dt) = 0;
    virtual void onExit() = 0;

protected:
    PBase* m_base;  // the station that owns the performer
    int m_state = NotStarted;
};
