#pragma once

#include <memory>

#include "framework/layout/Json.h"

// A parsed tree that disposes itself, for tests.
using JsonTree = std::unique_ptr<zv::Json, decltype(&zv::Json_dispose)>;

inline JsonTree parseJson(const char* text) {
    return JsonTree(zv::Json_create(text), zv::Json_dispose);
}
