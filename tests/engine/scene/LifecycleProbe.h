/*
 * Wraps a node type so that its lifecycle calls leave a readable trace in a journal owned by the
 * test. Each override writes its entry first and then runs the base version, which keeps the real
 * behaviour and puts a parent's entry ahead of those of its children.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/CreateFunc.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// Nodes and scenes that write their lifecycle calls ("name.enter", "name.exit" ...) into
// a shared journal, with the frame number when asked.
using Journal = std::vector<std::string>;

template <typename Base>
class Probe : public Base {
public:
    static Probe* create(const std::string& name, Journal* journal) {
        Probe* probe = eng::createAutoreleased<Probe>();
        // Name and journal are set only after construction, so no lifecycle call may reach the
        // probe before create() returns.
        probe->setName(name);
        probe->m_journal = journal;
        return probe;
    }

    void onEnter() override {
        note("enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterDone");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Base::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Base::cleanup();
    }

    bool withFrames = false;  // prefix entries with the director's frame count

private:
    // Builds "old.exit", or "3:old.exit" with withFrames set after three counted frames. The
    // journal pointer is used unchecked.
    void note(const char* event) {
        std::string entry = this->getName() + "." + event;
        if (withFrames) entry = std::to_string(eng::Director::getInstance()->getTotalFrames()) + ":" + entry;
        m_journal->push_back(entry);
    }

    // Borrowed, not owned: it must outlive the probe's last lifecycle call, which can come as late
    // as the director's shutdown.
    Journal* m_journal = nullptr;
};

using ProbeNode = Probe<eng::Node>;
using ProbeScene = Probe<eng::Scene>;
