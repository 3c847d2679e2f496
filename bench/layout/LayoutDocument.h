#pragma once

// Generated stand-ins for layout documents: a widget tree in the layout editor's shape, pretty-printed
// as the editor writes it, with a timeline section.

#include <cstddef>
#include <string>

// A document of at least targetBytes; the same seed gives the same text.
std::string makeLayoutDocument(size_t targetBytes, unsigned seed);
