/*
 * Passes every file call through one gate, goesWrong, which logs it, counts it and compares the
 * count with a single armed target. The gate lets the real call run or has the caller answer -1
 * with errno set. The count and the log run for the object's whole life, so arming with actAt
 * moves only the target.
 */
#include "tests/engine/platform/durability/FaultyFileOperations.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

// What the system answers when that kind of call fails on a full or failing disk.
int errorOf(FaultyFileOperations::Call call) {
    switch (call) {
        case FaultyFileOperations::Call::Open:
            return EACCES;
        case FaultyFileOperations::Call::Write:
            return ENOSPC;
        default:
            return EIO;
    }
}

}  // namespace

const char* FaultyFileOperations::getCallName(Call call) {
    switch (call) {
        case Call::Open:
            return "open";
        case Call::Write:
            return "write";
        case Call::Sync:
            return "fsync";
        case Call::Close:
            return "close";
        case Call::Rename:
            return "rename";
        case Call::Unlink:
            return "unlink";
    }
    return "?";
}

void FaultyFileOperations::actAt(long callNumber, Action action, int tellFd) {
    // The target is an absolute count: with 7 calls made, a callNumber of 2 gives 9. Zero matches
    // nothing, because the count is raised before it is compared.
    m_target = callNumber > 0 ? m_calls + callNumber : 0;
    m_action = action;
    m_tellFd = tellFd;
    m_acted = false;
}

bool FaultyFileOperations::goesWrong(Call call, int fd, const void* data, size_t size) {
    m_log.push_back(call);
    if (++m_calls != m_target) return false;
    m_acted = true;
    if (m_action == Action::Tell) {
        // Zero cannot be mistaken for a flush number, since those start at 1.
        const int now = 0;
        if (::write(m_tellFd, &now, sizeof now) != sizeof now) ::raise(SIGKILL);  // nobody to tell: die here
        return false;
    }
    if (call == Call::Write) {
        // Half of the size already cut to the chunk: 4096 bytes leave 2048 in the file.
        [[maybe_unused]] ssize_t part = ::write(fd, data, size / 2);
    }
    if (m_action == Action::Die) ::raise(SIGKILL);
    // Set last, because the partial write above may change errno.
    errno = errorOf(call);
    return true;
}

int FaultyFileOperations::open(const char* path, int flags, mode_t mode) {
    return goesWrong(Call::Open) ? -1 : ::open(path, flags, mode);
}

ssize_t FaultyFileOperations::write(int fd, const void* data, size_t size) {
    size = std::min(size, m_writeChunk);
    return goesWrong(Call::Write, fd, data, size) ? -1 : ::write(fd, data, size);
}

int FaultyFileOperations::fsync(int fd) {
    return goesWrong(Call::Sync) ? -1 : ::fsync(fd);
}

// A close that fails has still released the descriptor, as the system's does.
int FaultyFileOperations::close(int fd) {
    if (!goesWrong(Call::Close)) return ::close(fd);
    ::close(fd);
    // Set again, as the real close may have overwritten it.
    errno = EIO;
    return -1;
}

int FaultyFileOperations::rename(const char* from, const char* to) {
    return goesWrong(Call::Rename) ? -1 : std::rename(from, to);
}

int FaultyFileOperations::unlink(const char* path) {
    return goesWrong(Call::Unlink) ? -1 : ::unlink(path);
}
