#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng::resource_files {

// How engine/render finds and reads content, in one place.
// The full path through the file utilities' search paths; "" when there is no such file.
std::string fullPathFor(const std::string& name);
// Reads an already resolved path without touching shared state, so the texture cache's
// worker can call it. Empty when the file cannot be read.
std::vector<uint8_t> readAll(const std::string& fullPath);

}  // namespace eng::resource_files
