#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

// Callbacks into game objects: a target plus one of these member-function pointers.
// A derived class's member converts with the matching macro below; Ref must be an
// unambiguous, non-virtual base of the target's class.
using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncND = void (Ref::*)(Node*, void*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_MenuHandler = void (Ref::*)(Ref*);

}  // namespace eng

#define schedule_selector(X) static_cast<::eng::SEL_SCHEDULE>(&X)
#define callfunc_selector(X) static_cast<::eng::SEL_CallFunc>(&X)
#define callfuncN_selector(X) static_cast<::eng::SEL_CallFuncN>(&X)
#define callfuncND_selector(X) static_cast<::eng::SEL_CallFuncND>(&X)
#define callfuncO_selector(X) static_cast<::eng::SEL_CallFuncO>(&X)
#define menu_selector(X) static_cast<::eng::SEL_MenuHandler>(&X)
