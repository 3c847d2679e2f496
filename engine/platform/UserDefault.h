#pragma once

#include <map>
#include <string>

#include "engine/platform/FileOperations.h"

namespace eng {

// The persistent key-value store of the player's progress ("UserDefault.xml" in the writable folder).
// Setters change the store in memory; `flush` writes it so that a crash at any moment leaves the
// file holding either the previous or the new values. A missing file is an empty store; a file that
// cannot be read or parsed is moved aside (kept for inspection) and the store starts empty.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";

    static UserDefault* getInstance();  // the store in the writable folder
    static void destroyInstance();      // flushes pending changes first

    // A store kept in `filePath` (tests, tools); loads at once. "" keeps it in memory only.
    // `files` makes the calls of every flush (tests pass one that fails on purpose).
    explicit UserDefault(std::string filePath, FileOperations& files = FileOperations::posix());
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // --- Reads: the default when the key is missing or holds a value of another kind ---
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    bool hasKey(const std::string& key) const { return m_values.count(key) != 0; }

    // --- Writes (in memory until `flush`) ---
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void removeKey(const std::string& key);

    // Writes the store atomically and durably when it changed since the last flush. A failure is
    // logged in one line and answers false; the changes stay pending and the next flush (which
    // callers make at their next change) and the destructor write them again.
    bool flush();

    const std::string& getFilePath() const { return m_filePath; }

private:
    void load();
    void set(const std::string& key, std::string text);
    void moveAside(const char* reason);

    std::string m_filePath;
    FileOperations* m_files;
    std::map<std::string, std::string> m_values;  // every value kept as its exact text form
    bool m_dirty = false;
};

}  // namespace eng
