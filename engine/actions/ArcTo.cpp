/*
 * Adds a vertical offset to MoveTo's straight path.
 */
#include "engine/actions/ArcTo.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

namespace eng {

ArcTo* ArcTo::create(float duration, const Vec2& position, float height) {
    return createAutoreleased<ArcTo>(duration, position, height);
}

bool ArcTo::init(float duration, const Vec2& position, float height) {
    m_end = position;
    m_height = height;
    return MoveTo::init(duration, position);
}

void ArcTo::update(float t) {
    MoveTo::update(t);
    // The factor 4t(1 - t) is 0 at the start and 1 at half time: a height of 80 adds 60 at t =
    // 0.25. At t = 1 MoveTo's exact end point stays.
    if (t < 1.f) getTarget()->setPosition(getTarget()->getPosition() + Vec2{0.f, 4.f * m_height * t * (1.f - t)});
}

ArcTo* ArcTo::clone() const {
    return create(getDuration(), m_end, m_height);
}

}  // namespace eng
