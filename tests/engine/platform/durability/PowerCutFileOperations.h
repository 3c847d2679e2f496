#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/FileOperations.h"

// The system's file calls, with a model of what a power cut between any two of them could leave
// of one file, by what the system promises: a file's bytes are on the disk once it is synced and
// a folder's names once the folder is synced; anything after that may or may not have reached it,
// a file's bytes in any part. Before every call (and on `checkNow`) each name the cut could leave
// at the watched path is judged: the old contents whole, the new ones whole, torn, or gone.
class PowerCutFileOperations final : public eng::FileOperations {
public:
    struct Tally {
        int cutPoints = 0;
        int leaveOld = 0;  // cut points that can leave the old contents
        int leaveNew = 0;  // cut points that can leave the new ones
        int torn = 0;      // cut points that can leave bytes of neither
        int gone = 0;      // cut points that can leave no file at all
    };

    // `path` already holds `oldContents` on the disk; a flush is to replace them with `newContents`.
    PowerCutFileOperations(std::string path, std::string oldContents, std::string newContents);

    void checkNow();
    const Tally& getTally() const { return m_tally; }
    // True when only the new contents can survive a cut now.
    bool isOnlyNewLeft() const;

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t write(int fd, const void* data, size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;

private:
    struct Inode {
        std::string written;
        std::string synced;
    };
    enum class Left { Old, New, Torn, Gone };
    std::vector<Left> whatACutLeaves() const;
    Left judge(const std::map<std::string, size_t>& names) const;

    std::string m_path;
    std::string m_folder;
    std::string m_old;
    std::string m_new;
    std::vector<Inode> m_inodes;
    std::map<std::string, size_t> m_names;        // path -> inode, as the calls left them
    std::map<std::string, size_t> m_syncedNames;  // as of the folder's last sync
    std::map<int, size_t> m_openFiles;            // descriptor -> inode
    std::map<int, std::string> m_openFolders;     // descriptor -> folder
    Tally m_tally;
};
