/*
 * Waits for a time that is drawn anew at init and at each start, by giving the base class a new
 * duration.
 */
#include "framework/node/TQActionDelayTimeRandom.h"

#include "app/utils/TQUtils.h"
#include "engine/base/CreateFunc.h"

namespace {
constexpr float kStepsPerSecond = 10000.f;
}

TQActionDelayTimeRandom* TQActionDelayTimeRandom::create(float minSeconds, float maxSeconds) {
    return eng::createAutoreleased<TQActionDelayTimeRandom>(minSeconds, maxSeconds);
}

bool TQActionDelayTimeRandom::init(float minSeconds, float maxSeconds) {
    m_min = minSeconds;
    m_max = maxSeconds;
    drawDuration();
    return true;
}

void TQActionDelayTimeRandom::startWithTarget(eng::Node* target) {
    // Must come before the base class starts, so that this run uses the new length.
    drawDuration();
    ActionInterval::startWithTarget(target);
}

void TQActionDelayTimeRandom::drawDuration() {
    // For 1 to 1.5 seconds there are 5000 steps; drawing 2500 gives 1 + 0.25 = 1.25 seconds.
    const int steps = static_cast<int>((m_max - m_min) * kStepsPerSecond);
    // randomInt of a negative count would still draw a positive number.
    const int drawn = steps > 0 ? TQUtils::randomInt(steps) : 0;
    initWithDuration(m_min + static_cast<float>(drawn) / kStepsPerSecond);
}
