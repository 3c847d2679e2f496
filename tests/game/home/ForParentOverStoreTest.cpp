/*
 * Opens the parents' gate on top of an open store and passes it with real taps. One pass must be
 * counted and the store must still be open, which together show that the gate received the
 * touches.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "game/home/Store.h"
#include "tests/game/core/support/CoreFixture.h"
#include "tests/uikit/support/GateDriver.h"
#include "uikit/ZVForParent.h"
#include "uikit/ZVModalDialog.h"

namespace {

class Owner : public eng::Node {
public:
    void onStoreCallback(eng::Node*, int) {}
    void onPassed(int, const char*) { ++passes; }
    int passes = 0;
};

using ForParentOverStoreTest = yumbly::test::CoreFixture;

// The store takes its touches from -100003 on; the gate asks before it, board and bird alike.
TEST_F(ForParentOverStoreTest, AGateOverTheStoreCanBeTapped) {
    // This value is static and would otherwise carry over from an earlier test in the same
    // process.
    ZVForParent::s_isShowing = -1;
    auto* owner = new Owner();
    owner->autorelease();
    scene()->addChild(owner);
    Store* store = Store::show(owner, store_selector(Owner::onStoreCallback), "", nullptr);
    ASSERT_NE(store, nullptr);
    stepSeconds(0.6f);
    // One step above the store's own order, so the gate is also drawn over it.
    ZVForParent* gate = ZVForParent::show(owner, Store::kZOrder + 1, owner, forparent_selector(Owner::onPassed), 0,
                                          "", 0);
    ASSERT_NE(gate, nullptr);
    yumbly::test::passGate(touches, gate);
    EXPECT_EQ(owner->passes, 1);
    EXPECT_EQ(Store::getOpenStore(), store) << "no tap went through to the store";
}

}  // namespace
