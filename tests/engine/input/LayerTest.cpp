/*
 * Checks how a layer ties its touch and keypad settings to its time in the scene. The tests call
 * onEnter and onExit by hand instead of running a scene, then send taps and keys through the
 * shared dispatchers. Recording layers write the callbacks they get into one journal, which a test
 * takes and empties between steps. Settings are changed both before entering and while running,
 * since both must reach the dispatcher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

using eng::Layer;
using eng::TouchPhase;
using Journal = std::vector<std::string>;

// A layer that claims every touch and notes every callback.
class RecordingLayer : public Layer {
public:
    RecordingLayer(std::string name, Journal* journal) : m_name(std::move(name)), m_journal(journal) {
        // These layers are made with new instead of create(), so the constructor has to call
        // init() itself.
        init();
    }

    bool onTouchBegan(eng::Touch* touch) override {
        note("began", touch);
        return true;
    }
    void onTouchEnded(eng::Touch* touch) override { note("ended", touch); }
    // Only the first touch of the batch is noted, which is enough because tap() sends one finger
    // at a time.
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override { note("all began", touches[0]); }
    void keyBackClicked() override { m_journal->push_back(m_name + " back"); }
    void keyMenuClicked() override { m_journal->push_back(m_name + " menu"); }

private:
    void note(const char* what, eng::Touch* touch) {
        m_journal->push_back(m_name + " " + what + " " + std::to_string(touch->getID()));
    }

    std::string m_name;
    Journal* m_journal;
};

class LayerTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (RecordingLayer* layer : m_layers) {
            // Tests enter layers by hand, so a layer may still be running here. It has to exit,
            // and so unregister, before its reference is dropped and before the dispatchers are
            // destroyed.
            if (layer->isRunning()) layer->onExit();
            layer->release();
        }
        eng::TouchDispatcher::destroyInstance();
        eng::KeypadDispatcher::destroyInstance();
        eng::Director::destroyInstance();
    }

    RecordingLayer* layer(const std::string& name) {
        m_layers.push_back(new RecordingLayer(name, &m_journal));
        return m_layers.back();
    }

    void tap(int id) {
        eng::Vec2 at{10, 10};
        eng::TouchDispatcher::getInstance()->dispatchTouches(TouchPhase::Began, 1, &id, &at);
        // Ending the touch under the same id leaves no finger down for the next tap.
        eng::TouchDispatcher::getInstance()->dispatchTouches(TouchPhase::Ended, 1, &id, &at);
    }

    std::vector<std::string> take() {
        Journal journal;
        // The swap leaves the member empty, so the next take() holds only what happened in
        // between.
        journal.swap(m_journal);
        return journal;
    }

    Journal m_journal;
    std::vector<RecordingLayer*> m_layers;
};

TEST_F(LayerTest, IsAWindowSizedNodePlacedByItsCorner) {
    // Set before the layer is created, because the layer takes its size from the design
    // resolution.
    eng::Director::getInstance()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::NoBorder);
    Layer* plain = Layer::create();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize(), (eng::Size{1024, 768}));
    EXPECT_TRUE(plain->isIgnoreAnchorPointForPosition());
    EXPECT_FALSE(plain->isTouchEnabled());
    EXPECT_FALSE(plain->isKeypadEnabled());
    eng::AutoreleasePool::current().clear();
}

TEST_F(LayerTest, TouchesRegisterOnEnterAndUnregisterOnExit) {
    RecordingLayer* all = layer("all");
    all->setTouchEnabled(true);
    // Enabling touches on a layer that is not running only stores the wish; registration waits for
    // onEnter.
    EXPECT_FALSE(eng::TouchDispatcher::getInstance()->isRegistered(all)) << "not before entering the scene";
    all->onEnter();
    tap(1);
    all->onExit();
    tap(2);
    // One tap gives one entry, because the recorder overrides the batch callback for the beginning
    // but not the one for the end. The second tap comes after onExit and leaves no trace.
    EXPECT_EQ(take(), (Journal{"all all began 1"})) << "all-at-once is the default mode";
}

TEST_F(LayerTest, OneByOneModeUsesPriorityAndSwallowing) {
    RecordingLayer* dialog = layer("dialog");
    RecordingLayer* scene = layer("scene");
    for (RecordingLayer* l : {dialog, scene}) {
        l->setTouchMode(Layer::TouchMode::OneByOne);
        l->setTouchEnabled(true);
    }
    // Lower numbers are asked first, so the dialog comes before the scene although the scene
    // enters first. It claims and swallows the tap, and the scene hears nothing.
    dialog->setTouchPriority(-128);
    scene->onEnter();
    dialog->onEnter();
    tap(1);
    EXPECT_EQ(take(), (Journal{"dialog began 1", "dialog ended 1"}));

    // Changed while the layer is running, so the existing registration has to take the new value.
    // Both layers now claim the same touch.
    dialog->setSwallowsTouches(false);
    tap(2);
    EXPECT_EQ(take(), (Journal{"dialog began 2", "scene began 2", "dialog ended 2", "scene ended 2"}));

    // This moves the dialog behind the scene, which kept its default priority and still swallows.
    dialog->setTouchPriority(10);
    tap(3);
    EXPECT_EQ(take(), (Journal{"scene began 3", "scene ended 3"}))
        << "the scene swallows, as layers do by default";

    // Disabling touches on a running layer unregisters it at once, so the tap gets through to the
    // dialog.
    scene->setTouchEnabled(false);
    tap(4);
    EXPECT_EQ(take(), (Journal{"dialog began 4", "dialog ended 4"}));
}

TEST_F(LayerTest, KeypadRegistersWhileRunning) {
    RecordingLayer* toolbar = layer("toolbar");
    toolbar->setKeypadEnabled(true);
    eng::KeypadDispatcher* keys = eng::KeypadDispatcher::getInstance();
    // The keypad is enabled but the layer has not entered, so nobody takes the key.
    EXPECT_FALSE(keys->dispatchKey(eng::KeypadKey::Back));
    toolbar->onEnter();
    keys->dispatchKey(eng::KeypadKey::Back);
    keys->dispatchKey(eng::KeypadKey::Menu);
    toolbar->setKeypadEnabled(false);
    EXPECT_FALSE(keys->dispatchKey(eng::KeypadKey::Back));
    // Enabling it again while running registers the layer anew, which gives onExit something to
    // undo before the last check.
    toolbar->setKeypadEnabled(true);
    toolbar->onExit();
    EXPECT_FALSE(keys->dispatchKey(eng::KeypadKey::Back));
    EXPECT_EQ(take(), (Journal{"toolbar back", "toolbar menu"}));
}

}  // namespace
