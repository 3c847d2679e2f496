#pragma once

// The framework's actions for sequences in one include.
#include "framework/node/TQActionDelayTimeRandom.h"
#include "framework/node/TQActionHide.h"
#include "framework/node/TQActionRemove.h"
#include "framework/node/TQActionSetEnabled.h"
#include "framework/node/TQActionSetUserTag.h"
#include "framework/node/TQActionSetZOrder.h"
#include "framework/node/TQActionShow.h"
#include "framework/node/TQActionStopEffect.h"
