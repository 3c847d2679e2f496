#pragma once

#include <string>

#include "engine/base/Ref.h"

class TQSkeletonAnimation;

// Completion of an animation on a track: (node, track index).
using SEL_SkeletonCompleted = void (eng::Ref::*)(TQSkeletonAnimation*, int);
// A user event keyed in an animation: (node, event name, float, int and string values, track index).
using SEL_SkeletonEvent = void (eng::Ref::*)(TQSkeletonAnimation*, const std::string&, float, int,
                                             const std::string&, int);

#define skeletoncompleted_selector(X) static_cast<::SEL_SkeletonCompleted>(&X)
#define skeletonevent_selector(X) static_cast<::SEL_SkeletonEvent>(&X)
