#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"
#include "engine/base/Selectors.h"

namespace eng {

// Calls back into game code when reached: a member of `target` (retained while the
// action exists) or a lambda. The call may stop or remove the node running it.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> callback);
    bool init(Ref* target, SEL_CallFunc selector);
    bool init(std::function<void()> callback);
    ~CallFunc() override;

    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }
    const char* getName() const override { return "CallFunc"; }

protected:
    // Runs the call; the node running the action is getTarget().
    virtual void execute();
    bool setSelectorTarget(Ref* target);
    Ref* getSelectorTarget() const { return m_selectorTarget; }

private:
    Ref* m_selectorTarget = nullptr;  // retained
    SEL_CallFunc m_selector = nullptr;
    std::function<void()> m_callback;
};

// The same, handing over the node that runs the action.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> callback);
    bool init(Ref* target, SEL_CallFuncN selector);
    bool init(std::function<void(Node*)> callback);
    CallFuncN* clone() const override;
    const char* getName() const override { return "CallFuncN"; }

protected:
    void execute() override;

private:
    SEL_CallFuncN m_selector = nullptr;
    std::function<void(Node*)> m_callback;
};

// The same, handing over the node and a data pointer given at creation.
class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);
    bool init(Ref* target, SEL_CallFuncND selector, void* data);
    CallFuncND* clone() const override { return create(getSelectorTarget(), m_selector, m_data); }
    const char* getName() const override { return "CallFuncND"; }

protected:
    void execute() override;

private:
    SEL_CallFuncND m_selector = nullptr;
    void* m_data = nullptr;
};

}  // namespace eng
