/*
 * Checks reference counting together with the autorelease pool: when a drained object dies, what
 * happens to objects added while draining, and how the live count moves. Probes report their death
 * through a bool that belongs to the test and must outlive them.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

namespace {

struct Probe : eng::Ref {
    explicit Probe(bool* destroyed) : m_destroyed(destroyed) {}
    ~Probe() override { *m_destroyed = true; }
    bool* m_destroyed;
};

// Autoreleases another object from its destructor, as a node's cleanup may.
struct Chain : eng::Ref {
    explicit Chain(bool* destroyed) : m_destroyed(destroyed) {}
    // The flag is set by the new probe and not by the chain itself, so it stays false until the
    // probe dies.
    ~Chain() override { (new Probe(m_destroyed))->autorelease(); }
    bool* m_destroyed;
};

TEST(RefTest, PoolDrainReleasesOnceAndKeepsRetainedObjects) {
    bool destroyed = false;
    auto* probe = new Probe(&destroyed);
    probe->autorelease();
    // The count goes from 1 to 2 here. Draining takes back one, so the probe survives with 1 until
    // the release below.
    probe->retain();
    eng::AutoreleasePool::current().clear();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(probe->getReferenceCount(), 1);
    probe->release();
    EXPECT_TRUE(destroyed);
}

TEST(RefTest, ObjectsAutoreleasedDuringDrainWaitForTheNextDrain) {
    bool chainedDestroyed = false;
    (new Chain(&chainedDestroyed))->autorelease();
    eng::AutoreleasePool::current().clear();
    EXPECT_FALSE(chainedDestroyed);
    // The first drain destroyed the chain, whose destructor put the probe into the pool. It waits
    // there as the single entry.
    EXPECT_EQ(eng::AutoreleasePool::current().size(), 1u);
    eng::AutoreleasePool::current().clear();
    EXPECT_TRUE(chainedDestroyed);
}

TEST(RefTest, LiveCountReturnsToStartAfterRelease) {
    // Compared as a difference, since other objects may be alive already.
    int before = eng::Ref::liveObjectCount();
    bool destroyed = false;
    auto* probe = new Probe(&destroyed);
    EXPECT_EQ(eng::Ref::liveObjectCount(), before + 1);
    probe->release();
    EXPECT_EQ(eng::Ref::liveObjectCount(), before);
}

}  // namespace
