/*
 * Carries the game's requests to the host as an action number with one text, and takes the host's
 * replies in. Requests pass through the callaction functions, which turn a null parameter into an
 * empty string and ask nobody when there is no current host. Replies come through cppcallback into
 * HostInbox, and TQUtilsTimer must be running for frames to pick them up.
 */
#include <initializer_list>

#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostActions.h"
#include "app/bridge/HostInbox.h"
#include "app/bridge/PendingCallback.h"
#include "app/bridge/TQUtilsTimer.h"
#include "app/utils/TQUtils.h"
#include "engine/base/Log.h"

namespace {

const char* kTag = "TQUtils";

// Fields joined with "|"; a null field is empty.
std::string joinFields(std::initializer_list<const char*> fields) {
    std::string joined;
    // A flag, not a test for empty text, marks the first field, so a leading null keeps its place:
    // {null, "b", null} gives "|b|".
    bool first = true;
    for (const char* field : fields) {
        if (!first) joined += '|';
        if (field) joined += field;
        first = false;
    }
    return joined;
}

std::string& knownDeviceType() {
    static std::string deviceType;
    return deviceType;
}

}  // namespace

void TQUtils::callaction_void(int action, const char* parameter) {
    ENG_LOGD(kTag, "%s: %s %d", "callaction_void", "actiontype", action);
    if (HostActions* host = HostActions::current()) host->actionVoid(action, parameter ? parameter : "");
}

void TQUtils::callaction_void_callback(int action, int tag, const char* parameter, eng::Ref* target,
                                       SEL_HostCallback selector) {
    ENG_LOGD(kTag, "%s: %s %d", "callaction_void_callback", "actiontype", action);
    // Set before the host is asked, so the target is in place before an answer to this question
    // can be posted.
    PendingCallback::shared().set(target, selector);
    if (target && selector) TQUtilsTimer::getInstance()->start();
    if (HostActions* host = HostActions::current()) {
        host->actionVoidCallback(action, tag, parameter ? parameter : "");
    }
}

std::string TQUtils::callaction_retstr(int action, const char* parameter) {
    ENG_LOGD(kTag, "%s: %s %d", "callaction_retstr", "actiontype", action);
    HostActions* host = HostActions::current();
    return host ? host->actionRetString(action, parameter ? parameter : "") : std::string();
}

void TQUtils::showMessage(const char* text) {
    // Without a target this also clears a callback still waiting from an earlier question.
    callaction_void_callback(HostAction::MessageBox, -1, text, nullptr, nullptr);
}

void TQUtils::showMessageYesNo(const char* text, int tag, eng::Ref* target, SEL_HostCallback selector) {
    callaction_void_callback(HostAction::MessageYesNo, tag, text, target, selector);
}

void TQUtils::openURL(const char* url) {
    callaction_void(HostAction::OpenURL, url);
}

void TQUtils::sendEMail(const char* to, const char* subject, const char* body, const char* attachmentPath) {
    callaction_void(HostAction::SendEMail, joinFields({to, subject, body, attachmentPath}).c_str());
}

void TQUtils::facebookUploadPhoto(const char* photoPath, const char* caption, const char* appId) {
    // The appId travels first, unlike in the parameter list.
    callaction_void(HostAction::UploadPhoto, joinFields({appId, photoPath, caption}).c_str());
}

std::string TQUtils::getTemporaryFolderPath() {
    return callaction_retstr(HostAction::TemporaryFolder, "");
}

std::string TQUtils::getDeviceType() {
    std::string& deviceType = knownDeviceType();
    // With no current host the reply is empty, so a call made too early does not fix the type.
    if (deviceType.empty()) deviceType = callaction_retstr(HostAction::DeviceType, "");
    return deviceType;
}

bool TQUtils::isIPhone5() {
    return getDeviceType() == "iPhone5";
}

bool TQUtils::isLowPerformanceDevice() {
    std::string deviceType = getDeviceType();
    // The "iPhone" test is for the exact text, so "iPhone5" does not count as slow, while
    // "Android" with anything after it does.
    return deviceType == "iPhone" || startWith(deviceType, "Android");
}

void TQUtils::cppcallback(int tag, const char* value, int action) {
    ENG_LOGD(kTag, "%s: %s %d", "cppcallback", "action", action);
    HostInbox::shared().post(tag, value, action);
}

std::string TQUtils::javaActionRetString(int) {
    return std::string();
}
