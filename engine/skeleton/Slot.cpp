/*
 * Starts a slot with its setup tint and no attachment.
 */
#include "engine/skeleton/Slot.h"

#include "engine/skeleton/SlotData.h"

namespace eng {

Slot::Slot(const SlotData& data, Bone& bone) : color(data.color), m_data(data), m_bone(bone) {}

}  // namespace eng
