#pragma once

#include <sys/types.h>

#include <cstddef>

namespace eng {

// The file calls a durable write makes, in the system's own form (-1 and errno on failure).
// Writers take one of these so tests can make any single call fail; everything else uses posix().
class FileOperations {
public:
    static FileOperations& posix();  // the system's calls, unchanged

    virtual ~FileOperations() = default;

    virtual int open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t write(int fd, const void* data, size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const char* from, const char* to) = 0;
    virtual int unlink(const char* path) = 0;
};

}  // namespace eng
