#pragma once

#include <string>
#include <string_view>

#include "engine/platform/PlistValue.h"

namespace eng {

// Reads XML property lists: <plist> holding one <dict>, <array>, <string>, <integer>, <real>,
// <true/> or <false/>, nested freely. <date> and <data> are kept as their text.
// A file that is missing or not a well-formed property list yields a Null value and one log line.
class PlistReader {
public:
    // `name` goes through the search paths.
    static PlistValue readFile(const std::string& name);
    // `nameForLog` names the source in the log line.
    static PlistValue readString(std::string_view xml, const std::string& nameForLog = "string");
};

}  // namespace eng
