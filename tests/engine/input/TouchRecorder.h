#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"

// Test helpers for the touch dispatcher.

// A touch handler of both kinds that writes what it hears into a shared journal, e.g. "A began 1"
// or "S moved 1,2". `claims` answers onTouchBegan; `onEvent` runs after each entry is written.
class TouchRecorder : public eng::Ref, public eng::TargetedTouchDelegate, public eng::StandardTouchDelegate {
public:
    TouchRecorder(std::string name, std::vector<std::string>* journal, bool claims = true)
        : m_name(std::move(name)), m_journal(journal), m_claims(claims) {}

    bool onTouchBegan(eng::Touch* touch) override {
        note("began", touch);
        return claimWhen ? claimWhen(touch) : m_claims;
    }
    void onTouchMoved(eng::Touch* touch) override { note("moved", touch); }
    void onTouchEnded(eng::Touch* touch) override { note("ended", touch); }
    void onTouchCancelled(eng::Touch* touch) override { note("cancelled", touch); }
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override { noteAll("began", touches); }
    void onTouchesMoved(const std::vector<eng::Touch*>& touches) override { noteAll("moved", touches); }
    void onTouchesEnded(const std::vector<eng::Touch*>& touches) override { noteAll("ended", touches); }
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches) override {
        noteAll("cancelled", touches);
    }

    std::function<void(const std::string& what)> onEvent;
    std::function<bool(eng::Touch*)> claimWhen;  // replaces `claims` when set

private:
    void note(const char* what, eng::Touch* touch) {
        m_journal->push_back(m_name + " " + what + " " + std::to_string(touch->getID()));
        if (onEvent) onEvent(what);
    }
    void noteAll(const char* what, const std::vector<eng::Touch*>& touches) {
        std::string ids;
        for (eng::Touch* touch : touches) ids += (ids.empty() ? "" : ",") + std::to_string(touch->getID());
        m_journal->push_back(m_name + " " + what + " " + ids);
        if (onEvent) onEvent(what);
    }

    std::string m_name;
    std::vector<std::string>* m_journal;
    bool m_claims;
};

// A fresh dispatcher per test, recorders owned by the fixture and one journal for all of them.
class TouchDispatcherFixture : public ::testing::Test {
protected:
    void TearDown() override {
        eng::TouchDispatcher::destroyInstance();
        for (TouchRecorder* recorder : m_recorders) recorder->release();
    }

    static eng::TouchDispatcher* dispatcher() { return eng::TouchDispatcher::getInstance(); }

    TouchRecorder* recorder(const std::string& name, bool claims = true) {
        m_recorders.push_back(new TouchRecorder(name, &m_journal, claims));
        return m_recorders.back();
    }

    // One event with the given fingers, all at `location`.
    void touches(eng::TouchPhase phase, std::initializer_list<int> ids, eng::Vec2 location = {}) {
        std::vector<eng::Vec2> locations(ids.size(), location);
        dispatcher()->dispatchTouches(phase, static_cast<int>(ids.size()), std::data(ids), locations.data());
    }

    // The journal so far, emptied.
    std::vector<std::string> take() {
        std::vector<std::string> journal;
        journal.swap(m_journal);
        return journal;
    }

    std::vector<std::string> m_journal;
    std::vector<TouchRecorder*> m_recorders;
};
