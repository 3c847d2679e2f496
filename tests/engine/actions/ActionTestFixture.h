#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "tests/engine/scene/DirectorFixture.h"

// A running scene with one node on it, stepped at 60 frames per second.
class ActionTestFixture : public DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        scene = runScene();
        node = eng::Node::create();
        node->retain();  // tests look at it after actions removed it
        scene->addChild(node);
    }

    void TearDown() override {
        node->release();
        DirectorFixture::TearDown();
    }

    // The number of the frame being run; the frame that started the scene is 0.
    int frame() const { return static_cast<int>(director->getTotalFrames()); }

    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
    std::vector<std::string> journal;
};
