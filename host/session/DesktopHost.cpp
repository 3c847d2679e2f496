/*
 * Carries out the game's host actions on a desktop: some only log, some return a string at once,
 * and message boxes become dialogs. Dialogs queue in m_waiting and at most one is current, held in
 * m_dialog. Its answer clears m_dialog, and the next per-frame update takes the following one from
 * the queue and puts it on the running scene. Yes/no answers to the game go through m_answers with
 * the tag they were asked under.
 */
#include "host/session/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include "app/PlaceholderScene.h"
#include "app/bridge/HostActionCodes.h"
#include "app/utils/TQUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "host/session/DesktopFolders.h"
#include "host/session/EmailDraft.h"
#include "host/session/HostAnswerThread.h"
#include "host/session/HostDialogLayer.h"

// POSIX leaves this declaration to the program; passing it on gives xdg-open the same environment
// as the host.
extern char** environ;

namespace host {

namespace {

const char* kTag = "DesktopHost";

}  // namespace

DesktopHost::DesktopHost(HostAnswerThread& answers, Settings settings)
    : m_answers(answers), m_settings(std::move(settings)) {}

DesktopHost::~DesktopHost() {
    // Balances the retain in showNextDialog when the dialog was never answered. Questions still
    // queued are dropped without calling their callbacks.
    if (m_dialog) m_dialog->release();
}

bool DesktopHost::isHomeScene(const std::string& sceneName) {
    return sceneName == "Welcome" || sceneName == PlaceholderScene::kName;
}

void DesktopHost::actionVoid(int action, const std::string& parameter) {
    switch (action) {
        case HostAction::OpenURL:
            openUrl(parameter);
            return;
        case HostAction::SendEMail: {
            // An outbox that could not be made arrives as "", which writeInto answers with "", so
            // success is logged only for a file really written.
            std::string path = EmailDraft::fromParameter(parameter).writeInto(DesktopFolders::outboxFolder());
            if (!path.empty()) ENG_LOGI(kTag, "e-mail draft saved (%s)", path.c_str());
            return;
        }
        case HostAction::UploadPhoto:
            ENG_LOGI(kTag, "photo sharing is not available on the desktop (%s)", parameter.c_str());
            return;
        case HostAction::HostRequest: {
            eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
            if (scene && isHomeScene(scene->getName())) {
                askToQuit();
            } else {
                ENG_LOGD(kTag, "host request outside the home scene ignored");
            }
            return;
        }
        case HostAction::AddToGallery:
            ENG_LOGI(kTag, "picture added to the album (%s)", parameter.c_str());
            return;
        default:
            ENG_LOGD(kTag, "action %d not handled on the desktop", action);
            return;
    }
}

void DesktopHost::actionVoidCallback(int action, int tag, const std::string& parameter) {
    if (action == HostAction::MessageBox) {
        // A plain message needs no reply, so it has no callback and nothing is posted to the game.
        showDialog(parameter, false, nullptr);
        return;
    }
    if (action == HostAction::MessageYesNo) {
        // The tag is captured by value because the answer may come long after this call has
        // returned.
        showDialog(parameter, true, [this, tag](bool yes) {
            m_answers.post(tag, yes ? "yes" : "no", HostAction::MessageYesNo);
        });
        return;
    }
    ENG_LOGD(kTag, "callback action %d not handled on the desktop", action);
}

std::string DesktopHost::actionRetString(int action, const std::string& parameter) {
    switch (action) {
        case HostAction::PhotoAlbumFolder:
            return DesktopFolders::albumFolder(parameter);
        case HostAction::VersionText:
            return m_settings.versionText;
        case HostAction::ListPackagedFolder:
            return listPackagedFolder(parameter);
        case HostAction::DeviceType:
            return "Desktop";
        case HostAction::TemporaryFolder:
            return DesktopFolders::temporaryFolder();
        default:
            // Unknown actions look the same to the caller as a folder that could not be made: both
            // give "".
            return "";
    }
}

std::string DesktopHost::listPackagedFolder(const std::string& parameter) const {
    size_t bar = parameter.find('|');
    // "images|.png" asks for folder "images" with suffix ".png". Without a bar, npos makes substr
    // take the whole text and the suffix stays empty.
    std::string folder = parameter.substr(0, bar);
    std::string suffix = bar == std::string::npos ? "" : parameter.substr(bar + 1);
    std::string names;
    // Each name is followed by a bar, the last one too: two files give "a.png|b.png|", and no
    // files give "".
    for (const std::string& name : eng::FileUtils::getInstance()->listFiles(folder, suffix))
        names += name + "|";
    return names;
}

void DesktopHost::openUrl(const std::string& url) const {
    // The required prefix also means the argument cannot start with "-" and be read by xdg-open as
    // an option.
    bool web = TQUtils::startWith(url, "https://") || TQUtils::startWith(url, "http://");
    if (!m_settings.mayOpenUrls || !web) {
        ENG_LOGI(kTag, "link not opened (%s)", url.c_str());
        return;
    }
    // The link is one argument of the opener; no shell ever sees it.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    // The return value is itself the error number; pid is usable only when it is 0.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        ENG_LOGW(kTag, "cannot start xdg-open (%s)", url.c_str());
        return;
    }
    // xdg-open hands the link to the browser and exits at once.
    waitpid(pid, nullptr, 0);
}

void DesktopHost::askToQuit() {
    showDialog("Yumbly|Do you want to quit?", true, [this](bool yes) {
        // The quit callback is optional, and calling an empty std::function would throw.
        if (yes && m_settings.quit) m_settings.quit();
    });
}

void DesktopHost::showDialog(const std::string& text, bool question, std::function<void(bool)> onAnswer) {
    m_waiting.push_back({text, question, std::move(onAnswer)});
    // A dialog requested from inside an answer callback also waits, because m_dialog is still set
    // while that callback runs. The next update shows it.
    if (!m_dialog) showNextDialog();
}

void DesktopHost::showNextDialog() {
    if (m_waiting.empty()) return;
    PendingDialog next = std::move(m_waiting.front());
    m_waiting.pop_front();
    auto onAnswer = std::move(next.onAnswer);
    HostDialogLayer* dialog = HostDialogLayer::create(next.text, next.question, [this, onAnswer](bool yes) {
        // The answer is delivered before m_dialog is cleared, so the callback cannot put up a
        // second dialog over the closing one.
        if (onAnswer) onAnswer(yes);
        HostDialogLayer* closing = m_dialog;
        m_dialog = nullptr;
        // The dialog itself holds this callback, so its reference is given up later through
        // autorelease rather than destroying it in the middle of the call.
        if (closing) closing->autorelease();
    });
    if (!dialog) return;
    // This reference is the host's own. It keeps the dialog alive while update takes it off one
    // scene and adds it to the next.
    dialog->retain();
    m_dialog = dialog;
    // Attaches the dialog now rather than a frame later. This does not recurse, since m_dialog is
    // already set and update then skips showNextDialog.
    update();
}

void DesktopHost::update() {
    if (!m_dialog && !m_waiting.empty()) showNextDialog();
    if (!m_dialog) return;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // During a fade the dialog waits for the incoming scene rather than fading with the old one.
    if (!scene || dynamic_cast<eng::TransitionScene*>(scene) || m_dialog->getParent() == scene) return;
    // Cleanup is off because the dialog is only moving to another scene, not ending.
    m_dialog->removeFromParentAndCleanup(false);
    scene->addChild(m_dialog, HostDialogLayer::kZOrder);
}

bool DesktopHost::answerDialog(bool yes) {
    if (!m_dialog) return false;
    // A plain message has nothing to refuse, so the "no" key closes it with true as well.
    m_dialog->answer(m_dialog->isQuestion() ? yes : true);
    return true;
}

}  // namespace host
