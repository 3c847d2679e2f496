#include "app/utils/TQUtils.h"

bool TQUtils::s_isCaptureScreen = false;
