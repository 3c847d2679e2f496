/*
 * Works out the host's folders from the environment and the engine's writable path. The pictures
 * folder is only computed, while the album, outbox and temporary folders are created on request; a
 * failed creation is logged and answered with an empty string. No result is kept here, so a change
 * of environment shows at the next call.
 */
#include "host/session/DesktopFolders.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace host {

namespace {

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; otherwise "/Pictures" would be looked for at the root.
    return home && *home ? home : "/tmp";
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs; only $HOME is expanded, nothing is run.
std::string picturesFromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string path =
        (config && *config ? std::string(config) : homeFolder() + "/.config") + "/user-dirs.dirs";
    std::ifstream file(path);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(file, line)) {
        // The key must start the line, so commented or indented entries are skipped.
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With HOME=/home/ann, "$HOME/Pictures" keeps its tail from index 5 and becomes
        // /home/ann/Pictures.
        if (value.compare(0, 5, "$HOME") == 0) value = homeFolder() + value.substr(5);
        // The first absolute value wins; an empty or relative one is passed over and the search
        // goes on.
        if (!value.empty() && value[0] == '/') return value;
    }
    return "";
}

std::string writableSubfolder(const char* name) {
    std::string writable = eng::FileUtils::getInstance()->getWritablePath();
    if (writable.empty()) return "";
    std::string folder = writable + name + "/";
    if (!eng::FileUtils::createDirectories(folder)) {
        ENG_LOGW("DesktopHost", "cannot create folder (%s)", folder.c_str());
        return "";
    }
    return folder;
}

}  // namespace

std::string DesktopFolders::picturesFolder() {
    const char* env = std::getenv("XDG_PICTURES_DIR");
    if (env && env[0] == '/') return env;
    std::string fromFile = picturesFromUserDirs();
    return fromFile.empty() ? homeFolder() + "/Pictures" : fromFile;
}

std::string DesktopFolders::albumFolder(const std::string& album) {
    std::string name;
    // Slashes go first, since removing them can bring dots to the front: "/../x" becomes "..x"
    // here and "x" below.
    for (char c : album) {
        if (c != '/') name += c;
    }
    while (!name.empty() && name[0] == '.') name.erase(0, 1);
    // A name made only of slashes and dots ends up empty and would otherwise mean the pictures
    // folder itself.
    if (name.empty()) name = "Yumbly";
    std::string folder = picturesFolder() + "/" + name;
    if (!eng::FileUtils::createDirectories(folder)) {
        ENG_LOGW("DesktopHost", "cannot create the photo album (%s)", folder.c_str());
        return "";
    }
    return folder;
}

std::string DesktopFolders::outboxFolder() {
    return writableSubfolder("outbox");
}

std::string DesktopFolders::temporaryFolder() {
    return writableSubfolder("tmp");
}

}  // namespace host
