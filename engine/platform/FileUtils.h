#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FileOperations.h"

namespace eng {

// Where files come from and where they may be written.
// Content is found through an ordered list of search paths (by default the Resources folder);
// absolute names bypass them. Saves go to the writable folder, created on first use.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // The Resources folder: $YUMBLY_RESOURCES, else "Resources" beside the program or in one of the
    // two folders above it (build trees), else `fallback` when it is a folder. "" when none exists.
    static std::string locateResourceFolder(const std::string& fallback = "");

    // --- Search paths (each kept with a trailing '/') ---
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // The first existing file for `name` along the search paths; an absolute name is taken as
    // it is; a relative one with no search paths is tried against the working folder. "" when
    // nothing exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    static bool isDirectoryExist(const std::string& path);

    // --- Whole-file reads (names are resolved first); failures log one line and return empty ---
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;
    // Distinguishes an empty file from a failure.
    bool readFile(const std::string& name, std::string& contents) const;

    // Names of the regular files in `folder` (looked up in every search path) that end with
    // `suffix`, sorted and without duplicates.
    std::vector<std::string> listFiles(const std::string& folder, const std::string& suffix = "") const;

    // --- Writable folder: $YUMBLY_DATA_DIR, else $XDG_DATA_HOME/yumbly, else ~/.local/share/yumbly ---
    // Created on demand; returned with a trailing '/'; "" (and a log line) when it cannot be made.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);  // overrides the environment ("" restores it)

    // Replaces `fullPath` so that a crash or power cut leaves either the old or the new contents: a
    // temporary file beside it is written, synced and renamed over it, then the folder is synced.
    // True only when every call succeeded; otherwise `failure` names the call and the system's
    // reason ("fsync temporary: Input/output error") and the old contents stay, unless a call on
    // the folder failed (then the new ones are in place but may not survive a power cut). A link is written
    // through; anything but a regular file (a device, a pipe, a folder) is refused.
    static bool writeFileAtomically(const std::string& fullPath, std::string_view contents,
                                    std::string& failure, FileOperations& files = FileOperations::posix());
    // Removes the temporary file a writer killed in the middle of writeFileAtomically(fullPath)
    // left beside it (one log line when there was one). A link or anything but a regular file there
    // is left alone.
    static void removeStaleTemporary(const std::string& fullPath);
    // Creates the folder and its missing parents.
    static bool createDirectories(const std::string& path);

private:
    FileUtils();

    std::vector<std::string> m_searchPaths;
    std::string m_writablePathOverride;
};

}  // namespace eng
