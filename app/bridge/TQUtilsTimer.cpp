/*
 * Pumps the host inbox into HostEventHandler on the main thread, by two routes that share one
 * event buffer. In the frame loop onTimer takes events and an answer; while the loop is stopped
 * handleEventsInBackground takes events alone. Frames deliver nothing until start has run.
 */
#include "app/bridge/TQUtilsTimer.h"

#include <vector>

#include "app/bridge/HostEventHandler.h"
#include "app/bridge/HostInbox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

TQUtilsTimer* g_timer = nullptr;

// Reused between calls so a quiet frame allocates nothing.
std::vector<HostInbox::Event>& eventBuffer() {
    static std::vector<HostInbox::Event> events;
    return events;
}

void handleAll(const std::vector<HostInbox::Event>& events) {
    for (const HostInbox::Event& event : events) HostEventHandler::handle(event);
}

}  // namespace

TQUtilsTimer* TQUtilsTimer::getInstance() {
    if (!g_timer) g_timer = new TQUtilsTimer();
    return g_timer;
}

void TQUtilsTimer::destroyInstance() {
    if (!g_timer) return;
    // Unscheduling comes first, so the scheduler holds no callback on the timer once it is
    // released.
    eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(g_timer);
    g_timer->release();
    g_timer = nullptr;
}

void TQUtilsTimer::start() {
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(schedule_selector(TQUtilsTimer::onTimer), this)) return;
    scheduler->schedule(schedule_selector(TQUtilsTimer::onTimer), this, 0.f, false);
}

void TQUtilsTimer::onTimer(float) {
    HostInbox& inbox = HostInbox::shared();
    if (!inbox.hasPending()) return;
    static HostInbox::Event answer;
    bool hasAnswer = inbox.take(eventBuffer(), answer);
    handleAll(eventBuffer());
    // The static answer keeps its content between frames, so the result of take decides whether
    // there is one to handle, after the events.
    if (hasAnswer) HostEventHandler::handle(answer);
}

void TQUtilsTimer::handleEventsInBackground() {
    HostInbox& inbox = HostInbox::shared();
    if (!inbox.hasPending()) return;
    inbox.takeEvents(eventBuffer());
    handleAll(eventBuffer());
}
