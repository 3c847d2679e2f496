/*
 * Creates folders under the app's writable storage, copies files, and collects the files of a
 * folder by suffix. getFolderFiles asks isPrivateFolder where the folder lives, then either walks
 * the directory itself or sends the request through callaction_retstr. Both routes append full
 * paths to the caller's vector, and ordering is applied afterwards.
 */
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "app/bridge/HostActionCodes.h"
#include "app/utils/TQUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// mkdir -p with mode 0755 for every missing component.
bool makeFolders(const std::string& path) {
    // Starting at 1 skips a leading slash. For "/a/b" the passes try "/a" and then "/a/b"; the end
    // test sits after mkdir so that the last component is created too.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            ENG_LOGW("TQUtils", "cannot create folder (%s)", part.c_str());
            return false;
        }
        if (slash == std::string::npos) return true;
    }
}

// sub is appended as it stands, with no separator added, and the path is returned even when the
// folder could not be made.
std::string writableFolderWith(const char* sub) {
    std::string path = eng::FileUtils::getInstance()->getWritablePath();
    if (!sub || path.empty()) return path;
    path += sub;
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) makeFolders(path);
    return path;
}

// The application's own storage, read directly; everything else is packaged and listed by the host.
bool isPrivateFolder(const std::string& folder) {
    if (TQUtils::startWith(folder, "/data/data/")) return true;
    std::string writable = eng::FileUtils::getInstance()->getWritablePath();
    // The slash is added so that the writable root itself still matches when it is given without
    // its trailing slash.
    return !writable.empty() && TQUtils::startWith(folder + "/", writable);
}

void listPrivateFolder(const std::string& folder, const std::string& suffix, std::vector<std::string>& list) {
    std::error_code error;
    // A folder that cannot be opened yields an end iterator, so the loop is skipped and the
    // warning below is logged.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.' || entry.is_directory(error)) continue;
        if (TQUtils::endWith(name, suffix)) list.push_back(folder + "/" + name);
    }
    if (error) ENG_LOGW("TQUtils", "cannot list folder (%s)", folder.c_str());
}

void listPackagedFolder(const std::string& folder, const std::string& suffix,
                        std::vector<std::string>& list) {
    std::string parameter = folder + "|" + suffix;
    std::string names = TQUtils::callaction_retstr(HostAction::ListPackagedFolder, parameter.c_str());
    size_t start = 0;
    // A name counts once its closing bar is found: "a.png|b.png|" gives two paths. Empty names are
    // skipped.
    for (size_t bar = names.find('|'); bar != std::string::npos; bar = names.find('|', start)) {
        if (bar > start) list.push_back(folder + "/" + names.substr(start, bar - start));
        start = bar + 1;
    }
}

}  // namespace

std::string TQUtils::getWritableFolderPath(const char* sub) {
    return writableFolderWith(sub);
}

std::string TQUtils::getCachesFolderPath(const char* sub) {
    return writableFolderWith(sub);
}

bool TQUtils::fileExists(const std::string& path) {
    return eng::FileUtils::getInstance()->isFileExist(path);
}

bool TQUtils::copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        ENG_LOGW("TQUtils", "copyFile: cannot read (%s)", from.c_str());
        return false;
    }
    // The source is opened first, so a missing one leaves an existing target intact; this line
    // truncates it.
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    // Streaming an empty buffer sets the fail bit, so only non-empty sources are streamed.
    if (out && in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
    // Flushing here brings out late write errors, and the same test catches a target that did not
    // open.
    if (!out.flush()) {
        ENG_LOGW("TQUtils", "copyFile: cannot write (%s)", to.c_str());
        return false;
    }
    return true;
}

// list is not cleared first, so ordering also moves entries that were there before the call. Mode
// 2 reverses the order found; it is not a descending sort.
void TQUtils::getFolderFiles(const std::string& folder, std::vector<std::string>& list,
                             const std::string& suffix, int sortMode) {
    if (isPrivateFolder(folder)) {
        listPrivateFolder(folder, suffix, list);
    } else {
        listPackagedFolder(folder, suffix, list);
    }
    if (sortMode == 1) std::sort(list.begin(), list.end());
    if (sortMode == 2) std::reverse(list.begin(), list.end());
}
