#pragma once

#include <string>

// Where zv::_Util_readFile finds layout files, on any thread: a copy of the engine's search paths
// taken on the main thread and read under a lock, since the file utilities themselves are main-thread
// only. TQLayerJson installs it before every load; a loader that reads layouts on another thread
// calls install() on the main thread first.
class TQLayoutPaths {
public:
    // Main thread: copies the file utilities' search paths and makes resolve() the reader's resolver.
    static void install();
    // Any thread: the first existing file for `path` along the copied search paths; an absolute path,
    // or one found nowhere, comes back as it is (the reader then names it in its log line).
    static std::string resolve(const char* path);
    // The path up to and including its last '/' ("" without one): where a document's own files are.
    static std::string folderOf(const std::string& path);
    // `name` in `folder`, with "." and ".." taken out: "food/a/" + "../b.plist" is "food/b.plist", the
    // key another document naming that file by its own way reads it under.
    static std::string inFolder(const std::string& folder, const std::string& name);
};
