#pragma once

#include <cstddef>
#include <vector>

#include "engine/platform/FileOperations.h"

// The system's file calls, counted, with one chosen call made to go wrong: it fails with the
// system's error for that kind of call, the process kills itself there (SIGKILL, as a power
// button or the system's memory killer would), or it tells a watcher through a pipe and goes on.
// A write that fails or dies writes part of its bytes first, as a disk filling up would. Writes
// pass at most `writeChunk` bytes at a time (short writes the writer must carry on from), so
// large values take many calls.
class FaultyFileOperations final : public eng::FileOperations {
public:
    enum class Call { Open, Write, Sync, Close, Rename, Unlink };
    enum class Action { Fail, Die, Tell };
    static const char* getCallName(Call call);

    explicit FaultyFileOperations(size_t writeChunk) : m_writeChunk(writeChunk) {}

    // Acts on the `callNumber`th call from now (1 = the next one); 0 acts on none.
    void actAt(long callNumber, Action action, int tellFd = -1);
    bool hasActed() const { return m_acted; }
    long getCallCount() const { return m_calls; }
    const std::vector<Call>& getCalls() const { return m_log; }  // every call made, in order

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t write(int fd, const void* data, size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;

private:
    // True when this call must fail (errno set); dies or tells here when asked to.
    bool goesWrong(Call call, int fd = -1, const void* data = nullptr, size_t size = 0);

    size_t m_writeChunk;
    long m_calls = 0;
    long m_target = 0;
    Action m_action = Action::Fail;
    int m_tellFd = -1;
    bool m_acted = false;
    std::vector<Call> m_log;
};
