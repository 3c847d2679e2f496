/*
 * Resolves content names through the file utilities and reads whole files in binary mode; an empty
 * file and one that cannot be opened both give an empty vector.
 */
#include "engine/render/ResourceFiles.h"

#include <fstream>
#include <iterator>

#include "engine/platform/FileUtils.h"

namespace eng::resource_files {

std::string fullPathFor(const std::string& name) { return FileUtils::getInstance()->fullPathForFilename(name); }

std::vector<uint8_t> readAll(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace eng::resource_files
