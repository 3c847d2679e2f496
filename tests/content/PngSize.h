#pragma once

#include <string>

// Pixel size of a PNG read from its header; {0, 0} when the file is not a PNG.
struct PngSize {
    int width = 0;
    int height = 0;

    static PngSize of(const std::string& path);
    bool operator==(const PngSize&) const = default;
};
