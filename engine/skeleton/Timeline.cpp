/*
 * Binary search for a time's key; among equal key times the last wins.
 */
#include "engine/skeleton/Timeline.h"

#include <algorithm>

namespace eng {

int Timeline::frameAt(float time) const {
    auto after = std::upper_bound(m_times.begin(), m_times.end(), time);
    return static_cast<int>(after - m_times.begin()) - 1;
}

}  // namespace eng
