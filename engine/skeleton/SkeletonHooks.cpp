/*
 * Keeps one process-wide set of replaceable callbacks for page textures and file reads, and
 * forwards each call to the one currently set. Without a texture hook the page is left untouched.
 */
#include "engine/skeleton/SkeletonHooks.h"

#include <fstream>
#include <sstream>

namespace eng {

namespace {

// An empty file counts as read and gives an empty string; contents is untouched if the file cannot
// be opened.
bool readPlainFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return true;
}

struct Hooks {
    SkeletonHooks::CreatePageTexture create;
    SkeletonHooks::DisposePageTexture dispose;
    SkeletonHooks::ReadFile read = readPlainFile;
};

Hooks& hooks() {
    static Hooks instance;
    return instance;
}

}  // namespace

void SkeletonHooks::setCreatePageTexture(CreatePageTexture hook) {
    hooks().create = std::move(hook);
}

void SkeletonHooks::setDisposePageTexture(DisposePageTexture hook) {
    hooks().dispose = std::move(hook);
}

void SkeletonHooks::setReadFile(ReadFile hook) {
    // An empty hook restores the plain reader, so readFile can call read without a check.
    hooks().read = hook ? std::move(hook) : readPlainFile;
}

void SkeletonHooks::reset() {
    hooks() = Hooks{};
}

void SkeletonHooks::createPageTexture(AtlasPage& page, const std::string& path) {
    if (hooks().create) hooks().create(page, path);
}

void SkeletonHooks::disposePageTexture(AtlasPage& page) {
    if (hooks().dispose) hooks().dispose(page);
}

bool SkeletonHooks::readFile(const std::string& path, std::string& contents) {
    return hooks().read(path, contents);
}

}  // namespace eng
