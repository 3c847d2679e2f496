/*
 * Finds and reads resource files, picks the folder for saved data and writes files so that a crash
 * leaves the old or the new contents, not a mix. Relative names are tried against the search
 * folders in order, and the constructor puts the located resource folder there first. A write goes
 * to a temporary file beside the target, is synced, renamed over the target and followed by a sync
 * of the folder; that order is what makes it durable.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/platform/FileOperations.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<FileUtils> g_instance;

// An empty path stays empty: with a slash added it would turn into the root folder.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

bool isAbsolute(const std::string& name) {
    return !name.empty() && name.front() == '/';
}

// The error_code form does not throw for a path it cannot examine; such a path just counts as no
// file.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string executableFolder() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

std::string environmentWritableFolder() {
    // The first variable is used as it stands, while the other choices get a subfolder of their
    // own. An empty variable counts as unset.
    if (const char* data = std::getenv("YUMBLY_DATA_DIR"); data && *data) return data;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/yumbly";
    std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.local/share/yumbly";
}

bool writeAll(FileOperations& files, int fd, std::string_view contents) {
    const char* cursor = contents.data();
    size_t left = contents.size();
    // One write may take only part of the data: if 4 of 10 bytes go out, the next round starts at
    // byte 4 with 6 left. EINTR means nothing was written, so the same piece is tried again. On
    // failure errno is left for the caller's message.
    while (left > 0) {
        ssize_t written = files.write(fd, cursor, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        cursor += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// "step: reason" for the call that just failed.
std::string failureOf(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// The new name's folder entry reaches the disk only with the folder's own sync.
bool syncFolder(FileOperations& files, const std::string& folder, std::string& failure) {
    int fd = files.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        failure = failureOf("open folder");
        return false;
    }
    bool synced = files.fsync(fd) == 0;
    if (!synced) failure = failureOf("fsync folder");
    // A failed close is reported only when the sync worked, so it cannot overwrite the earlier
    // reason.
    if (files.close(fd) != 0 && synced) {
        failure = failureOf("close folder");
        return false;
    }
    return synced;
}

// The file a link at `path` points to, or `path` itself.
std::string atomicTargetOf(const std::string& path, std::error_code& error) {
    // Renaming onto a link would replace the link itself, so the real file behind it becomes the
    // target.
    return fs::exists(path, error) ? fs::canonical(path, error).string() : path;
}

// In the target's own folder, because a rename is atomic only within one file system. The writer
// and removeStaleTemporary must agree on this name.
std::string temporaryOf(const std::string& target) { return target + ".tmp"; }

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!g_instance) g_instance.reset(new FileUtils());
    return g_instance.get();
}

void FileUtils::destroyInstance() {
    g_instance.reset();
}

FileUtils::FileUtils() {
    std::string resources = locateResourceFolder();
    if (!resources.empty()) m_searchPaths.push_back(withTrailingSlash(resources));
}

std::string FileUtils::locateResourceFolder(const std::string& fallback) {
    // A variable that names no folder is logged and the search goes on as if it were unset.
    if (const char* env = std::getenv("YUMBLY_RESOURCES"); env && *env) {
        if (isDirectoryExist(env)) return env;
        ENG_LOGW("FileUtils", "YUMBLY_RESOURCES is not a folder (%s)", env);
    }
    std::string folder = executableFolder();
    // Tries the program's folder and two parents: for /opt/app/build/bin/run these are
    // /opt/app/build/bin/Resources, /opt/app/build/Resources and /opt/app/Resources.
    for (int level = 0; level < 3 && !folder.empty(); ++level) {
        std::string candidate = folder + "/Resources";
        if (isDirectoryExist(candidate)) return candidate;
        folder = fs::path(folder).parent_path().string();
    }
    return !fallback.empty() && isDirectoryExist(fallback) ? fallback : std::string();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    // This also drops the resource folder the constructor found; callers that still want it must
    // list it.
    m_searchPaths.clear();
    for (const std::string& path : paths) addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // The slash is added before the comparison, so "a" and "a/" are one entry. A folder already
    // listed keeps its place, even when `front` is asked for.
    std::string entry = withTrailingSlash(path);
    if (std::find(m_searchPaths.begin(), m_searchPaths.end(), entry) != m_searchPaths.end()) return;
    if (front) {
        m_searchPaths.insert(m_searchPaths.begin(), entry);
    } else {
        m_searchPaths.push_back(entry);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    // With no search folders a relative name is taken from the working directory.
    if (isAbsolute(name) || m_searchPaths.empty()) return isRegularFile(name) ? name : std::string();
    for (const std::string& folder : m_searchPaths) {
        std::string candidate = folder + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isDirectoryExist(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// `contents` is left untouched when the file is not found or cannot be opened.
bool FileUtils::readFile(const std::string& name, std::string& contents) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        logContentFault(LogLevel::Error, "FileUtils", name, "file not found (%s)", name.c_str());
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logContentFault(LogLevel::Error, "FileUtils", name, "cannot open file (%s)", path.c_str());
        return false;
    }
    contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        logContentFault(LogLevel::Error, "FileUtils", name, "cannot read file (%s)", path.c_str());
        return false;
    }
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string contents;
    // An empty result can mean an empty file or a failed read; readFile's answer tells the two
    // apart.
    return readFile(name, contents) ? contents : std::string();
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::string contents;
    if (!readFile(name, contents)) return {};
    return {contents.begin(), contents.end()};
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder, const std::string& suffix) const {
    std::vector<std::string> folders;
    if (isAbsolute(folder) || m_searchPaths.empty()) {
        folders.push_back(folder);
    } else {
        // Every search folder is listed, not just the first that matches, so a file present in two
        // of them gives its bare name twice until the duplicates are dropped below.
        for (const std::string& root : m_searchPaths) folders.push_back(root + folder);
    }
    std::vector<std::string> names;
    for (const std::string& path : folders) {
        std::error_code error;
        // A missing folder sets `error` and is skipped. Subfolders are not entered.
        for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
            std::error_code typeError;
            if (!it->is_regular_file(typeError)) continue;
            std::string name = it->path().filename().string();
            // The size check comes first: for a name shorter than the suffix the subtraction would
            // wrap around and compare would throw.
            if (name.size() >= suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                names.push_back(std::move(name));
            }
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string FileUtils::getWritablePath() const {
    // Worked out on each call, so a later setWritablePath takes effect at once, and an empty
    // override returns to the environment's choice.
    std::string folder =
        m_writablePathOverride.empty() ? environmentWritableFolder() : m_writablePathOverride;
    if (folder.empty()) {
        ENG_LOGE("FileUtils", "no writable folder (HOME is not set)");
        return {};
    }
    if (!createDirectories(folder)) {
        ENG_LOGE("FileUtils", "cannot create the writable folder (%s)", folder.c_str());
        return {};
    }
    return withTrailingSlash(folder);
}

void FileUtils::setWritablePath(const std::string& path) {
    m_writablePathOverride = path;
}

bool FileUtils::createDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories answers false for a folder that was already there, so the outcome is
    // judged by whether the folder exists now.
    return isDirectoryExist(path);
}

void FileUtils::removeStaleTemporary(const std::string& path) {
    std::error_code error;
    std::string temporary = temporaryOf(atomicTargetOf(path, error));
    // symlink_status looks at the name itself, so a link there is left alone. Call this only while
    // no write to `path` is running, since that write would be using the same temporary.
    if (error || !fs::is_regular_file(fs::symlink_status(temporary, error))) return;
    if (fs::remove(temporary, error)) {
        ENG_LOGI("FileUtils", "removed a temporary file an interrupted write left (%s)", temporary.c_str());
    }
}

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view contents, std::string& failure,
                                    FileOperations& files) {
    // A link is written through (it stays a link); a device, pipe or folder is never
    // replaced by a regular file.
    failure.clear();
    std::error_code error;
    std::string fullPath = atomicTargetOf(path, error);
    if (error || (fs::exists(fullPath, error) && !fs::is_regular_file(fullPath, error))) {
        failure = "not a regular file, left alone";
        return false;
    }
    std::string temporary = temporaryOf(fullPath);
    // O_TRUNC empties a leftover from an earlier write, and O_NOFOLLOW makes the open fail if the
    // name is a link. A file created here is for its owner only and keeps that mode after the
    // rename.
    int fd = files.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        failure = failureOf("open temporary");
        return false;
    }
    // The first call that fails is the one reported; the descriptor is closed whatever happened.
    auto step = [&failure](bool succeeded, const char* name) {
        if (!succeeded && failure.empty()) failure = failureOf(name);
        return succeeded;
    };
    // The data must be on disk before the rename; otherwise a power cut could leave the target's
    // name on a file with missing contents.
    bool ok = step(writeAll(files, fd, contents), "write") && step(files.fsync(fd) == 0, "fsync temporary");
    // The close stands left of `&& ok` so that it runs even after a failed write.
    ok = step(files.close(fd) == 0, "close temporary") && ok;
    ok = ok && step(files.rename(temporary.c_str(), fullPath.c_str()) == 0, "rename");
    if (!ok) {
        // The target has not been touched at this point; only the temporary goes, and `failure`
        // already holds the reason.
        files.unlink(temporary.c_str());
        return false;
    }
    // From here the new contents are in place; without the folder's sync a power cut could
    // still bring the old ones back, so that is a failure too.
    std::string folder = fs::path(fullPath).parent_path().string();
    // A bare file name has no parent part, so the working directory is synced instead.
    return syncFolder(files, folder.empty() ? "." : folder, failure);
}

}  // namespace eng
