/*
 * Reads the live object count and warns only when it is above zero; a null label prints as empty
 * text.
 */
#include "engine/base/LiveObjects.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace eng {

int reportLiveObjects(const char* when) {
    int alive = Ref::liveObjectCount();
    if (alive > 0) ENG_LOGW("Ref", "%d objects still alive %s", alive, when ? when : "");
    return alive;
}

}  // namespace eng
