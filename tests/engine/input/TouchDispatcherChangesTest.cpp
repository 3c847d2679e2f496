/*
 * Changes the touch dispatcher's registrations from inside its own callbacks and checks what the
 * running dispatch does with them. Recorders write what they hear into a journal and run a hook,
 * where the tests remove, add or reorder handlers. Removals count at once, even for handlers whose
 * turn is still to come. Additions and new priorities wait until the dispatch is over, and a touch
 * stays with those who claimed it however the order changes.
 */
#include "TouchRecorder.h"

#include "tests/support/LogCapture.h"

namespace {

using eng::TouchPhase;
using Journal = std::vector<std::string>;

using TouchDispatcherChangesTest = TouchDispatcherFixture;

TEST_F(TouchDispatcherChangesTest, AHandlerRemovedDuringADispatchHearsNothingMore) {
    TouchRecorder* remover = recorder("remover", false);
    TouchRecorder* victim = recorder("victim");
    TouchRecorder* standard = recorder("standard");
    // The remover is asked first, at priority 0. The targeted victim at 1 and the standard handler
    // would both come after it, so removing them here must take them out of a dispatch that has
    // already begun.
    remover->onEvent = [&](const std::string&) {
        dispatcher()->removeDelegate(victim);
        dispatcher()->removeDelegate(standard);
    };
    dispatcher()->addTargetedDelegate(remover, 0, false);
    dispatcher()->addTargetedDelegate(victim, 1, false);
    dispatcher()->addStandardDelegate(standard, 0);
    touches(TouchPhase::Began, {1});
    EXPECT_EQ(take(), (Journal{"remover began 1"}));
    EXPECT_FALSE(dispatcher()->isRegistered(victim));
    EXPECT_FALSE(dispatcher()->isRegistered(standard));
}

TEST_F(TouchDispatcherChangesTest, AHandlerMayRemoveItselfAndBeDestroyedWhileHandlingItsTouch) {
    bool destroyed = false;
    struct Mortal : TouchRecorder {
        Mortal(std::vector<std::string>* journal, bool* destroyed)
            : TouchRecorder("mortal", journal), m_destroyed(destroyed) {}
        ~Mortal() override { *m_destroyed = true; }
        bool* m_destroyed;
    };
    // Made directly and not through recorder(), because the test gives up the owner's reference
    // itself, inside the hook.
    auto* mortal = new Mortal(&m_journal, &destroyed);
    mortal->onEvent = [&](const std::string& what) {
        if (what != "ended") return;
        // Two references go here, the dispatcher's registration and the owner's. The running hook
        // is stored in this very object, so the object has to outlive the call.
        dispatcher()->removeDelegate(mortal);
        mortal->release();  // the last reference of its owner
        EXPECT_FALSE(destroyed) << "kept alive until the dispatch is over";
    };
    dispatcher()->addTargetedDelegate(mortal, 0, false);
    dispatcher()->addTargetedDelegate(recorder("next"), 1, false);
    touches(TouchPhase::Began, {1});
    touches(TouchPhase::Ended, {1});
    // Checked after touches() has returned, when the dispatch no longer keeps the handler alive.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(take(), (Journal{"mortal began 1", "next began 1", "mortal ended 1", "next ended 1"}));
}

TEST_F(TouchDispatcherChangesTest, AdditionsAndPriorityChangesTakeEffectAfterTheDispatch) {
    TouchRecorder* early = recorder("early", false);
    TouchRecorder* late = recorder("late", false);
    TouchRecorder* added = recorder("added", false);
    early->onEvent = [&](const std::string&) {
        // The hook runs again for the second touch; by then "added" is registered and nothing may
        // change any more.
        if (dispatcher()->isRegistered(added)) return;
        dispatcher()->addTargetedDelegate(added, -10, false);
        dispatcher()->setPriority(-20, late);
    };
    dispatcher()->addTargetedDelegate(early, 0, false);
    dispatcher()->addTargetedDelegate(late, 5, false);
    touches(TouchPhase::Began, {1});
    // "late" still hears touch 1 in its old place, after "early", and "added" does not hear it
    // although -10 would put it in front.
    EXPECT_EQ(take(), (Journal{"early began 1", "late began 1"}));
    touches(TouchPhase::Began, {2});
    // The new order is -20 for "late", -10 for "added" and 0 for "early".
    EXPECT_EQ(take(), (Journal{"late began 2", "added began 2", "early began 2"}));
}

TEST_F(TouchDispatcherChangesTest, RemoveThenAddDuringADispatchLeavesOneFreshRegistration) {
    TouchRecorder* juggler = recorder("juggler");
    juggler->onEvent = [&](const std::string& what) {
        if (what != "began") return;
        // Removal ends the old registration along with its claim on the touch, even though the
        // same handler is added again right away.
        dispatcher()->removeDelegate(juggler);
        dispatcher()->addTargetedDelegate(juggler, 0, false);
    };
    dispatcher()->addTargetedDelegate(juggler, 0, false);
    touches(TouchPhase::Began, {1});
    EXPECT_TRUE(dispatcher()->isRegistered(juggler));
    touches(TouchPhase::Ended, {1});
    EXPECT_EQ(take(), (Journal{"juggler began 1"})) << "the fresh registration did not claim touch 1";

    // Without the hook the handler stays registered, so the next add is a true duplicate. It must
    // leave a log entry and not lead to a second call.
    juggler->onEvent = nullptr;
    LogCapture log;
    dispatcher()->addTargetedDelegate(juggler, 0, false);
    touches(TouchPhase::Began, {2});
    EXPECT_EQ(take(), (Journal{"juggler began 2"})) << "a second registration of the same kind is ignored";
    EXPECT_EQ(log.count("TouchDispatcher: handler already registered"), 1u);
}

TEST_F(TouchDispatcherChangesTest, RemovingEverythingDuringADispatchStopsIt) {
    TouchRecorder* first = recorder("first", false);
    first->onEvent = [&](const std::string&) { dispatcher()->removeAllDelegates(); };
    dispatcher()->addTargetedDelegate(first, 0, false);
    dispatcher()->addTargetedDelegate(recorder("second"), 1, false);
    dispatcher()->addStandardDelegate(recorder("standard"), 0);
    // Two fingers are sent in one event. Removing everything during the first also stops the
    // second, so "first" is not asked about touch 2.
    touches(TouchPhase::Began, {1, 2});
    EXPECT_EQ(take(), (Journal{"first began 1"}));
    EXPECT_FALSE(dispatcher()->isRegistered(first));
}

TEST_F(TouchDispatcherChangesTest, ClaimersHearTheEndEvenAfterTheirOrderChanged) {
    TouchRecorder* open = recorder("open");
    TouchRecorder* swallower = recorder("swallower");
    // This handler claims without swallowing, so touch 1 goes on to the swallower and ends up with
    // two claimers.
    dispatcher()->addTargetedDelegate(open, 0, false);
    dispatcher()->addTargetedDelegate(swallower, 1, true);
    touches(TouchPhase::Began, {1});
    dispatcher()->setPriority(-1, swallower);
    touches(TouchPhase::Ended, {1});
    // The end follows the new order, with the swallower first. Its swallowing does not keep the
    // end from "open", because that handler had already claimed the touch.
    EXPECT_EQ(take(), (Journal{"open began 1", "swallower began 1", "swallower ended 1", "open ended 1"}));
}

}  // namespace
