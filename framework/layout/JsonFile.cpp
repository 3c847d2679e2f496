/*
 * Loads resource files into NUL-terminated buffers from the _malloc hook. _Util_readFile maps the
 * path through the installed resolver, which is atomic because loading threads read it, and
 * accepts only regular files.
 */
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "framework/layout/Json.h"

namespace zv {

namespace {

std::string keepPath(const char* path) {
    return path;
}

std::atomic<JsonPathResolver> pathResolver{keepPath};

// The file's bytes with a NUL after them, or null.
char* readWholeFile(std::FILE* file, size_t* length) {
    // The size comes from seeking to the end, so the file must be seekable.
    if (std::fseek(file, 0, SEEK_END) != 0) return nullptr;
    long size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) return nullptr;
    auto* buffer = static_cast<char*>(_malloc(static_cast<size_t>(size) + 1));
    if (buffer == nullptr) return nullptr;
    size_t read = std::fread(buffer, 1, static_cast<size_t>(size), file);
    if (std::ferror(file)) {
        _free(buffer);
        return nullptr;
    }
    // The NUL follows the bytes really read, which may be fewer than the measured size.
    buffer[read] = '\0';
    *length = read;
    return buffer;
}

}  // namespace

void _setPathResolver(JsonPathResolver resolver) {
    pathResolver = resolver != nullptr ? resolver : keepPath;
}

char* _Util_readFile(const char* path, size_t* length) {
    size_t ignored = 0;
    size_t& bytes = length != nullptr ? *length : ignored;
    // Cleared before any exit, so each failure reports length 0.
    bytes = 0;
    if (path == nullptr) return nullptr;
    std::string fullPath = pathResolver.load()(path);
    // A folder opens too, but has no length to read.
    std::error_code error;
    // With an error code the check returns false for a missing path and does not throw.
    bool regular = std::filesystem::is_regular_file(fullPath, error);
    std::FILE* file = regular ? std::fopen(fullPath.c_str(), "r") : nullptr;
    char* buffer = file != nullptr ? readWholeFile(file, &bytes) : nullptr;
    if (file != nullptr) std::fclose(file);
    // Reached by every failure except a null path, which returns earlier without a log entry.
    if (buffer == nullptr) {
        eng::logContentFault(eng::LogLevel::Error, "Json", path, "cannot read file (%s)", fullPath.c_str());
    }
    return buffer;
}

}  // namespace zv
