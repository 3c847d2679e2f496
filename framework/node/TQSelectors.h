#pragma once

#include "engine/base/Selectors.h"

// Handlers that answer whether the node may go on (before-moving, will-move-to): the node and
// the event data, as the engine's (node, data) call-backs.
using SEL_CallFuncNDBool = bool (eng::Ref::*)(eng::Node*, void*);

#define callfuncNDBool_selector(X) static_cast<::SEL_CallFuncNDBool>(&X)
