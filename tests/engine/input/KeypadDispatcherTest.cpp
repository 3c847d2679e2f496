/*
 * Registers two recording screens with the keypad dispatcher and checks through a shared journal
 * which one gets each key. Keys go to the latest registration alone, and the dispatcher holds a
 * reference to a delegate while it is registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/input/KeypadDispatcher.h"

namespace {

using eng::KeypadDispatcher;
using eng::KeypadKey;

struct KeyRecorder : eng::Ref, eng::KeypadDelegate {
    KeyRecorder(std::string name, std::vector<std::string>* journal)
        : name(std::move(name)), journal(journal) {}
    void keyBackClicked() override { journal->push_back(name + " back"); }
    void keyMenuClicked() override { journal->push_back(name + " menu"); }
    std::string name;
    std::vector<std::string>* journal;
};

TEST(KeypadDispatcherTest, KeysGoToTheScreenRegisteredLast) {
    std::vector<std::string> journal;
    KeypadDispatcher* keys = KeypadDispatcher::getInstance();
    // With nobody registered the key is reported as not handled.
    EXPECT_FALSE(keys->dispatchKey(KeypadKey::Back));

    auto* scene = new KeyRecorder("scene", &journal);
    auto* store = new KeyRecorder("store", &journal);
    keys->addDelegate(scene);
    keys->addDelegate(store);
    EXPECT_EQ(scene->getReferenceCount(), 2) << "retained while registered";
    EXPECT_TRUE(keys->dispatchKey(KeypadKey::Back));
    EXPECT_TRUE(keys->dispatchKey(KeypadKey::Menu));
    keys->removeDelegate(store);
    keys->dispatchKey(KeypadKey::Back);
    keys->addDelegate(store);
    // The scene is still registered here. Adding it again moves it to the end, past the store, so
    // the Menu key below goes to the scene.
    keys->addDelegate(scene);
    keys->dispatchKey(KeypadKey::Menu);
    EXPECT_EQ(journal, (std::vector<std::string>{"store back", "store menu", "scene back", "scene menu"}));

    KeypadDispatcher::destroyInstance();
    // Destroying the dispatcher gives back its reference, taking the count from 2 to 1 and leaving
    // the test's own, which is released next.
    EXPECT_EQ(scene->getReferenceCount(), 1);
    scene->release();
    store->release();
}

}  // namespace
