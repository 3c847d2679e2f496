#pragma once

#include <deque>
#include <functional>
#include <string>

#include "app/bridge/HostActions.h"

namespace host {

class HostAnswerThread;
class HostDialogLayer;

// The game's host on a desktop: dialogs drawn in the window, e-mail drafts as .eml files in
// an outbox, the photo album in the pictures folder, packaged folders listed from Resources,
// device type "Desktop". Answers go back through the host thread. Main thread only.
class DesktopHost : public HostActions {
public:
    struct Settings {
        std::string versionText;
        bool mayOpenUrls = false;    // hands http(s) links to the desktop's opener
        std::function<void()> quit;  // called when the player confirms quitting
    };

    DesktopHost(HostAnswerThread& answers, Settings settings);
    ~DesktopHost() override;

    void actionVoid(int action, const std::string& parameter) override;
    void actionVoidCallback(int action, int tag, const std::string& parameter) override;
    std::string actionRetString(int action, const std::string& parameter) override;

    // Once per frame before the game's frame: keeps the dialog on top of the running scene.
    void update();
    HostDialogLayer* getDialog() const { return m_dialog; }
    // Keys reach the dialog first; true when it took the key.
    bool answerDialog(bool yes);

    // Scenes whose host request (action 16) asks whether to quit.
    static bool isHomeScene(const std::string& sceneName);

private:
    struct PendingDialog {
        std::string text;
        bool question;
        std::function<void(bool)> onAnswer;
    };

    void showDialog(const std::string& text, bool question, std::function<void(bool)> onAnswer);
    void showNextDialog();
    void askToQuit();
    void openUrl(const std::string& url) const;
    std::string listPackagedFolder(const std::string& parameter) const;

    HostAnswerThread& m_answers;
    Settings m_settings;
    HostDialogLayer* m_dialog = nullptr;  // retained while shown
    std::deque<PendingDialog> m_waiting;
};

}  // namespace host
