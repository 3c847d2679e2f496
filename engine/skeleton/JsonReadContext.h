#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace eng {

// Typed reads from a parsed skeleton document that remember the first fault and where
// it happened ("animations/walk/bones/arm/rotate[2]"). Missing optional members give
// the default; members of the wrong type are faults. Internal to the skeleton reader.
class JsonReadContext {
public:
    using Value = rapidjson::Value;

    explicit JsonReadContext(std::string sourceName) : m_source(std::move(sourceName)) {}

    // Scoped path element for fault messages.
    class Scope {
    public:
        Scope(JsonReadContext& context, std::string element);
        Scope(JsonReadContext& context, int index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReadContext& m_context;
    };

    float number(const Value& object, const char* key, float fallback);
    int integer(const Value& object, const char* key, int fallback);
    bool boolean(const Value& object, const char* key, bool fallback);
    // A string member; null counts as missing.
    std::string string(const Value& object, const char* key, const std::string& fallback = "");
    // A string member that must be present and non-empty.
    std::string requiredString(const Value& object, const char* key);
    // An "RRGGBBAA" (or "RRGGBB") member.
    Color4F color(const Value& object, const char* key);
    // Members that must be objects or arrays when present; null when missing.
    const Value* object(const Value& parent, const char* key);
    const Value* array(const Value& parent, const char* key);
    bool expectObject(const Value& value);

    // Logs a line about something skipped, with the path and the source.
    void warn(const std::string& what) const;
    // Records a fault (only the first counts).
    void fail(const std::string& what);
    bool failed() const { return !m_error.empty(); }
    const std::string& getError() const { return m_error; }

private:
    const Value* member(const Value& object, const char* key);
    std::string path() const;

    std::string m_source;
    std::vector<std::string> m_path;
    std::string m_error;
};

}  // namespace eng
