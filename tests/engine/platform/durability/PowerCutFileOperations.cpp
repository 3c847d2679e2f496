/*
 * Runs each call for real and mirrors its effect in a model of inodes and names. An inode keeps
 * its bytes as written and as last synced, and names point to inodes by index, once as they stand
 * and once as of the last folder sync. Each call is judged before it takes effect, so the state
 * after the last call is counted only if the user calls checkNow.
 */
#include "tests/engine/platform/durability/PowerCutFileOperations.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

PowerCutFileOperations::PowerCutFileOperations(std::string path, std::string oldContents,
                                               std::string newContents)
    : m_path(std::move(path)),
      m_folder(std::filesystem::path(m_path).parent_path().string()),
      m_old(std::move(oldContents)),
      m_new(std::move(newContents)) {
    // The starting file is inode 0, with its bytes and its name both taken as synced.
    m_inodes.push_back({m_old, m_old});
    m_names[m_path] = 0;
    m_syncedNames = m_names;
}

PowerCutFileOperations::Left PowerCutFileOperations::judge(const std::map<std::string, size_t>& names) const {
    auto it = names.find(m_path);
    if (it == names.end()) return Left::Gone;
    const Inode& inode = m_inodes[it->second];
    // Unsynced bytes count as torn even when they equal the new contents: a rename before the
    // file's fsync would show up here.
    if (inode.written != inode.synced) return Left::Torn;
    return inode.synced == m_old ? Left::Old : inode.synced == m_new ? Left::New : Left::Torn;
}

// The folder's names as synced or as the calls left them: either may be what the disk holds.
std::vector<PowerCutFileOperations::Left> PowerCutFileOperations::whatACutLeaves() const {
    return {judge(m_syncedNames), judge(m_names)};
}

void PowerCutFileOperations::checkNow() {
    std::vector<Left> left = whatACutLeaves();
    auto can = [&left](Left kind) { return std::find(left.begin(), left.end(), kind) != left.end() ? 1 : 0; };
    m_tally.cutPoints++;
    // One cut point can raise several counts, each by one at most. Between the rename and the
    // folder's sync, the synced names give the old contents and the current names the new ones.
    m_tally.leaveOld += can(Left::Old);
    m_tally.leaveNew += can(Left::New);
    m_tally.torn += can(Left::Torn);
    m_tally.gone += can(Left::Gone);
}

bool PowerCutFileOperations::isOnlyNewLeft() const {
    std::vector<Left> left = whatACutLeaves();
    return std::all_of(left.begin(), left.end(), [](Left kind) { return kind == Left::New; });
}

int PowerCutFileOperations::open(const char* path, int flags, mode_t mode) {
    checkNow();
    int fd = ::open(path, flags, mode);
    if (fd < 0) return fd;
    if (flags & O_DIRECTORY) {
        // fsync compares this text with m_folder, so "/a/./b" has to become "/a/b" to match.
        m_openFolders[fd] = std::filesystem::path(path).lexically_normal().string();
        return fd;
    }
    // A new name gets the index of the inode pushed just below; a known name keeps its inode.
    auto [it, created] = m_names.try_emplace(path, m_inodes.size());
    if (created) {
        m_inodes.push_back({});
    } else if (flags & O_TRUNC) {
        // The synced bytes stay, so the file is judged torn until its next sync, unless they were
        // empty too.
        m_inodes[it->second].written.clear();
    }
    m_openFiles[fd] = it->second;
    return fd;
}

ssize_t PowerCutFileOperations::write(int fd, const void* data, size_t size) {
    checkNow();
    ssize_t written = ::write(fd, data, size);
    auto it = m_openFiles.find(fd);
    if (written > 0 && it != m_openFiles.end()) {
        // Only the bytes the system took are added, which keeps the model right after a short
        // write.
        m_inodes[it->second].written.append(static_cast<const char*>(data), static_cast<size_t>(written));
    }
    return written;
}

int PowerCutFileOperations::fsync(int fd) {
    checkNow();
    int result = ::fsync(fd);
    if (result != 0) return result;
    if (auto file = m_openFiles.find(fd); file != m_openFiles.end()) {
        m_inodes[file->second].synced = m_inodes[file->second].written;
    } else if (auto folder = m_openFolders.find(fd);
               folder != m_openFolders.end() && folder->second == m_folder) {
        // Syncing the folder makes names durable, not bytes; a rename counts as surviving only
        // from here.
        m_syncedNames = m_names;
    }
    return result;
}

int PowerCutFileOperations::close(int fd) {
    checkNow();
    // Descriptor numbers are reused, and fsync looks among files first, so a stale entry would
    // hide a folder opened later under the same number.
    m_openFiles.erase(fd);
    m_openFolders.erase(fd);
    return ::close(fd);
}

int PowerCutFileOperations::rename(const char* from, const char* to) {
    checkNow();
    int result = std::rename(from, to);
    auto it = m_names.find(from);
    if (result == 0 && it != m_names.end()) {
        // The replaced inode stays in the list, because m_syncedNames may still point to it.
        m_names[to] = it->second;
        m_names.erase(from);
    }
    return result;
}

int PowerCutFileOperations::unlink(const char* path) {
    checkNow();
    int result = ::unlink(path);
    if (result == 0) m_names.erase(path);
    return result;
}
