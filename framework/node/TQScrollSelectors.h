#pragma once

#include "engine/base/Selectors.h"

// Page-change handlers of scroll layers: the layer, the new page and the page before.
using SEL_ScrollPageChange = void (eng::Ref::*)(eng::Node*, int, int);

#define scrollpagechange_selector(X) static_cast<::SEL_ScrollPageChange>(&X)
