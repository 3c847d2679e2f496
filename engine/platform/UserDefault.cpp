/*
 * Keeps settings as a map from key to text, loaded from an XML file on construction and written
 * back by `flush`. Typed setters turn their value into text and typed getters parse it again, so
 * the kind of a value is not stored. Real changes raise m_dirty, and `flush` returns early while
 * it is down. The shared instance builds its path from the writable folder and is flushed when
 * destroyed. A file that cannot be used is renamed before the store starts empty, so later saves
 * do not overwrite it unless that rename fails.
 */
#include "engine/platform/UserDefault.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {

namespace {

// Both names are part of the file format, used by `load` and `flush` alike. With another root name
// existing files would count as corrupt; with another entry name they would load as empty.
constexpr const char* kRootName = "userDefaultRoot";
constexpr const char* kEntryName = "entry";

std::unique_ptr<UserDefault> g_instance;

// Works on the value's own type, which matters for float: 0.1f becomes "0.1", not the longer
// digits it would have as a double.
template <typename T>
std::string toText(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Whole-text parse: "12abc" or "1.5" read as an int are not numbers of that kind.
template <typename T>
bool fromText(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // A number that does not fit T fails as well: "3000000000" is no int.
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

// The type of the default picks the parser. Text "5" can be read as int, float or double, while
// "1.5" read as int gives the default.
template <typename T>
T readNumber(const std::map<std::string, std::string>& values, const std::string& key, T defaultValue) {
    auto it = values.find(key);
    T value{};
    return it != values.end() && fromText(it->second, value) ? value : defaultValue;
}

// False with `missing` set when there is no file; false alone when it exists but cannot be read.
bool readWholeFile(const std::string& path, std::string& contents, bool& missing) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOENT also covers a missing parent folder. `missing` is written nowhere else, so the
        // caller must start it at false.
        missing = errno == ENOENT;
        return false;
    }
    char buffer[16384];
    bool ok = true;
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A signal arrived before any data was read; the same read is simply made again.
        if (count < 0 && errno == EINTR) continue;
        // Zero is the end of the file and a negative count an error. After an error `contents` may
        // hold the part read so far, which must not be used.
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        contents.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    return ok;
}

bool pathExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!g_instance) {
        // The folder ends with '/', so the file name is appended directly. An empty folder must
        // give an empty path: the bare file name would point into the working folder.
        std::string folder = FileUtils::getInstance()->getWritablePath();
        if (folder.empty()) ENG_LOGE("UserDefault", "settings kept in memory only (no writable folder)");
        g_instance = std::make_unique<UserDefault>(folder.empty() ? std::string() : folder + kFileName);
    }
    return g_instance.get();
}

// Runs the destructor and with it the last flush. Pointers from `getInstance` are dead afterwards,
// and the next call there loads the file afresh.
void UserDefault::destroyInstance() {
    g_instance.reset();
}

// `files` is borrowed, not owned. It must outlive the store, because the destructor still writes
// through it.
UserDefault::UserDefault(std::string filePath, FileOperations& files)
    : m_filePath(std::move(filePath)), m_files(&files) {
    load();
}

// The result is dropped here, and changes that cannot be written now are gone. A caller who needs
// to know must call `flush` beforehand.
UserDefault::~UserDefault() {
    flush();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    // Just these two exact words count. A key set through setIntegerForKey to 1 holds "1" and
    // gives the default here.
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    return readNumber(m_values, key, defaultValue);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    return readNumber(m_values, key, defaultValue);
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    return readNumber(m_values, key, defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = m_values.find(key);
    // Values set as numbers or booleans come back as their text, such as "5" or "true".
    return it == m_values.end() ? defaultValue : it->second;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, toText(value));
}

// Shortest text that reads back to the same float / double.
void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, toText(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, toText(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

void UserDefault::removeKey(const std::string& key) {
    // Removing an unknown key leaves the store unchanged and causes no write.
    if (m_values.erase(key)) m_dirty = true;
}

void UserDefault::set(const std::string& key, std::string text) {
    auto [it, inserted] = m_values.try_emplace(key);
    // An equal value costs no write. `inserted` is needed for a new key set to "": try_emplace has
    // just created an empty text, so comparing alone would see no change and the key would not be
    // saved.
    if (!inserted && it->second == text) return;
    it->second = std::move(text);
    m_dirty = true;
}

bool UserDefault::flush() {
    if (!m_dirty) return true;
    // A store in memory only answers false while it has changes, though true when it has none.
    if (m_filePath.empty()) return false;
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child(kRootName);
    // The whole store is written each time, in the map's key order, so equal contents give equal
    // files.
    for (const auto& [key, value] : m_values) {
        pugi::xml_node entry = root.append_child(kEntryName);
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    // Attributes rather than text: the writer escapes tabs, carriage returns and newlines there,
    // so every string reads back byte for byte.
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    std::string failure;
    if (!FileUtils::writeFileAtomically(m_filePath, out.str(), failure, *m_files)) {
        ENG_LOGE("UserDefault", "settings not saved, kept to try again at the next flush (%s: %s)",
                 m_filePath.c_str(), failure.c_str());
        return false;
    }
    // Lowered after the write succeeded and not before, so that a failed one is tried again.
    m_dirty = false;
    return true;
}

// Fills m_values directly rather than through `set`, so that loading does not mark the store as
// changed.
void UserDefault::load() {
    m_values.clear();
    m_dirty = false;
    if (m_filePath.empty()) return;
    FileUtils::removeStaleTemporary(m_filePath);
    std::string contents;
    bool missing = false;
    if (!readWholeFile(m_filePath, contents, missing)) {
        // No file is the normal first start and needs no log line; a file that exists but cannot
        // be read is set aside.
        if (!missing) moveAside("unreadable");
        return;
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_buffer(contents.data(), contents.size(), pugi::parse_default, pugi::encoding_utf8);
    pugi::xml_node root = document.child(kRootName);
    // An empty file ends here too, since pugixml reports a document without a root element as an
    // error.
    if (!parsed || !root) {
        moveAside("corrupt");
        return;
    }
    for (pugi::xml_node entry : root.children(kEntryName)) {
        pugi::xml_attribute key = entry.attribute("key");
        pugi::xml_attribute value = entry.attribute("value");
        if (!key || !value) {
            // All or nothing: entries read before the bad one are dropped as well, so the store
            // does not start with part of the settings.
            m_values.clear();
            moveAside("corrupt");
            return;
        }
        // When a key occurs twice, the later entry wins.
        m_values[key.value()] = value.value();
    }
}

// Tries ".corrupt", then ".corrupt1", ".corrupt2" and so on until a name is free. rename replaces
// an existing target, so without the search an earlier kept copy would be lost. If the rename
// fails, the file stays where it was.
void UserDefault::moveAside(const char* reason) {
    std::string kept = m_filePath + ".corrupt";
    for (int n = 1; pathExists(kept); ++n) {
        kept = m_filePath + ".corrupt" + std::to_string(n);
    }
    if (std::rename(m_filePath.c_str(), kept.c_str()) != 0) {
        ENG_LOGE("UserDefault", "%s settings file could not be moved aside, starting empty (%s: %s)", reason,
                 m_filePath.c_str(), std::strerror(errno));
        return;
    }
    ENG_LOGE("UserDefault", "%s settings file kept as %s, starting empty (%s)", reason, kept.c_str(),
             m_filePath.c_str());
}

}  // namespace eng
