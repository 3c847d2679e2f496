/*
 * Holds the current host in an atomic pointer, which threads may swap or read without a lock; it
 * never deletes the host.
 */
#include "app/bridge/HostActions.h"

#include <atomic>

namespace {
std::atomic<HostActions*> g_current{nullptr};
}  // namespace

void HostActions::setCurrent(HostActions* host) {
    g_current = host;
}

HostActions* HostActions::current() {
    return g_current.load();
}
