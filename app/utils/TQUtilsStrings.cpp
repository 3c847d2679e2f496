/*
 * Builds numbered file names, edits paths and suffixes, and parses short number lists. The
 * in-place versions do the work, and the overloads taking C strings treat null as empty text or as
 * no match. Name lists are handed out as raw heap arrays that the caller gives back to
 * deleteFileList.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/utils/TQUtils.h"

namespace {

// n zero-padded to at least `digits` characters, as "%0*d" prints it, at any width.
std::string paddedNumber(int n, int digits) {
    int width = digits > 0 ? digits : 0;
    // The first pass measures and the second writes, so no fixed buffer limits the width. 7 at
    // three digits gives "007", -7 gives "-07", and 1234 stays whole.
    int length = std::snprintf(nullptr, 0, "%0*d", width, n);
    if (length < 0) return std::to_string(n);
    std::string number(static_cast<size_t>(length), '\0');
    // The extra byte is for the terminator, which lands on the string's own closing null.
    std::snprintf(number.data(), number.size() + 1, "%0*d", width, n);
    return number;
}

char* copyToHeap(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

std::string TQUtils::createFileName(const char* prefix, int n, int digits, const char* ext) {
    std::string name = prefix ? prefix : "";
    name += paddedNumber(n, digits);
    name += ext ? ext : ".png";
    return name;
}

// Covers start to start + count - 1. The array and its names are separate allocations, so
// deleteFileList needs the same count.
char** TQUtils::createFileList(const char* prefix, int count, int start, int digits) {
    if (count <= 0) return nullptr;
    char** list = new char*[static_cast<size_t>(count)];
    for (int i = 0; i < count; ++i) list[i] = copyToHeap(createFileName(prefix, start + i, digits));
    return list;
}

void TQUtils::deleteFileList(char** list, int count) {
    if (!list) return;
    for (int i = 0; i < count; ++i) delete[] list[i];
    delete[] list;
}

void TQUtils::stringAddInt(std::string& text, int n, int digits) {
    text += paddedNumber(n, digits);
}

std::string TQUtils::stringAddInt(const char* text, int n, int digits) {
    std::string result = text ? text : "";
    stringAddInt(result, n, digits);
    return result;
}

// Cuts from the last occurrence of suffix up to the last dot, so anything after the suffix goes
// too: "btn_on2.png" without "_on" is "btn.png". A suffix found in the extension or in a folder
// name leaves the file unchanged.
std::string TQUtils::removeFileSuffix(const std::string& file, const std::string& suffix) {
    if (suffix.empty()) return file;
    size_t p = file.rfind(suffix);
    size_t dot = file.rfind('.');
    if (p == std::string::npos || dot == std::string::npos || dot < p) return file;
    size_t slash = file.rfind('/');
    if (slash != std::string::npos && slash > p) return file;
    return file.substr(0, p) + file.substr(dot);
}

std::string TQUtils::addFileSuffix(const std::string& file, const std::string& suffix,
                                   const std::string& extra) {
    // Removing the old suffix first keeps repeated calls from piling up: "btn_on1.png" with "_on"
    // and "2" becomes "btn_on2.png".
    std::string result = removeFileSuffix(file, suffix);
    size_t dot = result.rfind('.');
    if (dot != std::string::npos) result.insert(dot, suffix + extra);
    return result;
}

std::string TQUtils::addFileSuffix(const std::string& file, const std::string& suffix, int n) {
    return addFileSuffix(file, suffix, std::to_string(n));
}

// Keeps the closing slash, so getFilePath followed by getFileName gives the whole path again.
std::string TQUtils::getFilePath(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string TQUtils::getFileName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Replaces the first occurrence and reports whether there was one. An empty from is refused
// because it would match at position 0.
bool TQUtils::replace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return false;
    size_t p = text.find(from);
    if (p == std::string::npos) return false;
    text.replace(p, from.size(), to);
    return true;
}

std::string TQUtils::replace(const char* text, const std::string& from, const std::string& to) {
    std::string result = text ? text : "";
    replace(result, from, to);
    return result;
}

bool TQUtils::startWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool TQUtils::endWith(const std::string& text, const std::string& suffix) {
    // The size test must come first, or the unsigned subtraction would wrap for a short text.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool TQUtils::equals(const std::string& a, const char* b) {
    return b && a == b;
}

// Null equals nothing, not even another null.
bool TQUtils::equals(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

void TQUtils::parsePositionCString(const char* text, float& x, float& y) {
    if (!text) return;
    parsePositionString(std::string(text), x, y);
}

// Expects "{x,y}": in "{12,34}" the comma is at 3, so x takes two characters from 1 and y takes
// two from 4. Without a comma x and y keep their values; an empty part reads as 0.
void TQUtils::parsePositionString(const std::string& text, float& x, float& y) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return;
    // Between the opening brace and the comma, and between the comma and the closing brace.
    std::string xs = comma > 1 ? text.substr(1, comma - 1) : std::string();
    size_t yLength = text.size() > comma + 2 ? text.size() - comma - 2 : 0;
    std::string ys = text.substr(comma + 1, yLength);
    x = std::strtof(xs.c_str(), nullptr);
    y = std::strtof(ys.c_str(), nullptr);
}

void TQUtils::parseIntString(const char* text, std::vector<int>& list) {
    if (!text) return;
    const char* p = text;
    while (*p) {
        const char* comma = std::strchr(p, ',');
        size_t length = comma ? static_cast<size_t>(comma - p) : std::strlen(p);
        // Empty pieces are skipped, so "3,,5" appends 3 and 5, while a piece that is not a number
        // appends 0.
        if (length > 0) list.push_back(std::atoi(std::string(p, length).c_str()));
        if (!comma) break;
        p = comma + 1;
    }
}
