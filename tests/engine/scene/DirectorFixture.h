#pragma once

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// A fresh director on the manual clock for each test. Tear-down shuts it down and checks
// that every engine object made during the test is gone.
class DirectorFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        eng::Clock::useManual(1'000'000);
        m_liveAtStart = eng::Ref::liveObjectCount();
        director = eng::Director::getInstance();
    }

    void TearDown() override {
        eng::Director::destroyInstance();
        eng::AutoreleasePool::current().clear();
        EXPECT_EQ(eng::Ref::liveObjectCount(), m_liveAtStart) << "objects left alive after shutdown";
        eng::Clock::useWall();
    }

    // Runs a new scene and steps the frame that makes it the running scene.
    eng::Scene* runScene() {
        eng::Scene* scene = eng::Scene::create();
        director->runWithScene(scene);
        director->stepFrame(0.f);
        return scene;
    }

    void stepFrames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) director->stepFrame(dt);
    }

    eng::Director* director = nullptr;

private:
    int m_liveAtStart = 0;
};
