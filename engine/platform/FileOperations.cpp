/*
 * Passes each file call straight to the system, leaving the result and errno as the system set
 * them, so callers can read errno right after a failure.
 */
#include "engine/platform/FileOperations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace eng {

namespace {

class PosixCalls final : public FileOperations {
public:
    int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
    ssize_t write(int fd, const void* data, size_t size) override { return ::write(fd, data, size); }
    int fsync(int fd) override { return ::fsync(fd); }
    int close(int fd) override { return ::close(fd); }
    int rename(const char* from, const char* to) override { return std::rename(from, to); }
    int unlink(const char* path) override { return ::unlink(path); }
};

}  // namespace

FileOperations& FileOperations::posix() {
    // Built on first use; it has no state, so one object serves all callers.
    static PosixCalls calls;
    return calls;
}

}  // namespace eng
