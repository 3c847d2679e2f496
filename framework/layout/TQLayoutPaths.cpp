/*
 * Finds layout files along a private copy of the search paths and works out document folders.
 * install() fills the copy and registers resolve(), which other threads may then call; both take
 * the lock. folderOf() and inFolder() work on their arguments alone.
 */
#include "framework/layout/TQLayoutPaths.h"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "framework/layout/Json.h"

namespace {

std::mutex searchPathsLock;
std::vector<std::string> searchPaths;  // each with a trailing '/', as the file utilities keep them

bool isRegularFile(const std::string& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void TQLayoutPaths::install() {
    const std::vector<std::string>& current = eng::FileUtils::getInstance()->getSearchPaths();
    {
        std::lock_guard<std::mutex> lock(searchPathsLock);
        if (searchPaths != current) searchPaths = current;
    }
    // Set after the copy, so the resolver's first call already sees the folders.
    zv::_setPathResolver(&TQLayoutPaths::resolve);
}

std::string TQLayoutPaths::resolve(const char* path) {
    std::string name = path ? path : "";
    if (name.empty() || name.front() == '/') return name;
    std::lock_guard<std::mutex> lock(searchPathsLock);
    for (const std::string& folder : searchPaths) {
        std::string candidate = folder + name;
        // The earliest folder wins when several hold the name.
        if (isRegularFile(candidate)) return candidate;
    }
    return name;
}

std::string TQLayoutPaths::folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string TQLayoutPaths::inFolder(const std::string& folder, const std::string& name) {
    return std::filesystem::path(folder + name).lexically_normal().generic_string();
}
