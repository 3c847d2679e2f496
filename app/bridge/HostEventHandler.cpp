/*
 * Sorts one host call on the main thread and passes it to the texture cache, the notification
 * centre, the audio or the waiting callback. The tag is checked before the action, so a low-memory
 * call is handled the same way whatever its action says.
 */
#include "app/bridge/HostEventHandler.h"

#include "app/bridge/HostActionCodes.h"
#include "app/bridge/PendingCallback.h"
#include "app/utils/TQUtils.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/render/TextureCache.h"

namespace {

// "name,payload": posted only when the name is not empty.
void postNotification(const std::string& value) {
    size_t comma = value.find(',');
    // Text without a comma is dropped too, so a notification without payload must still be sent as
    // "name,".
    if (comma == std::string::npos || comma == 0) return;
    eng::NotificationCenter::getInstance()->postNotification(value.substr(0, comma),
                                                             eng::String::create(value.substr(comma + 1)));
}

}  // namespace

void HostEventHandler::handle(const HostInbox::Event& event) {
    if (event.tag == kHostTagLowMemory) {
        eng::TextureCache::getInstance()->removeUnusedTextures();
        return;
    }
    switch (event.action) {
        case HostAction::PostNotification:
            postNotification(event.value);
            return;
        case HostAction::PauseAudio:
            TQUtils::pauseAllAudio();
            return;
        case HostAction::ResumeAudio:
            TQUtils::resumeAllAudio();
            return;
        case HostAction::RestoreVolumes:
            TQUtils::restoreAudioVolumes();
            return;
        default:
            PendingCallback::shared().deliver(event.tag, event.value);
            return;
    }
}
