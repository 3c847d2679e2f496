/*
 * Reads typed members from parsed JSON without stopping at a fault. The readers look a member up
 * through member, return the fallback when it is absent, and on a wrong type call fail and still
 * return a usable value, so the caller has to check failed() afterwards. Scope objects push and
 * pop path elements as the reader descends, and fail and warn join those elements to say where
 * they are.
 */
#include "engine/skeleton/JsonReadContext.h"

#include <cctype>
#include <cstdlib>

#include "engine/base/Log.h"

namespace eng {

JsonReadContext::Scope::Scope(JsonReadContext& context, std::string element) : m_context(context) {
    m_context.m_path.push_back(std::move(element));
}

JsonReadContext::Scope::Scope(JsonReadContext& context, int index) : m_context(context) {
    std::string element = "[";
    element += std::to_string(index);
    element += ']';
    m_context.m_path.push_back(std::move(element));
}

// Pops whatever element is last, so scopes must end in the reverse order of their creation.
JsonReadContext::Scope::~Scope() {
    m_context.m_path.pop_back();
}

const JsonReadContext::Value* JsonReadContext::member(const Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    auto found = object.FindMember(key);
    // An explicit JSON null is treated like an absent key, so the readers give their fallback for
    // both.
    if (found == object.MemberEnd() || found->value.IsNull()) return nullptr;
    return &found->value;
}

float JsonReadContext::number(const Value& object, const char* key, float fallback) {
    const Value* value = member(object, key);
    if (!value) return fallback;
    if (!value->IsNumber()) {
        fail(std::string(key) + " is not a number");
        return fallback;
    }
    return value->GetFloat();
}

int JsonReadContext::integer(const Value& object, const char* key, int fallback) {
    const Value* value = member(object, key);
    if (!value) return fallback;
    // RapidJSON stores 2.0 as a double, so it is a fault here although number accepts it.
    if (!value->IsInt()) {
        fail(std::string(key) + " is not an integer");
        return fallback;
    }
    return value->GetInt();
}

bool JsonReadContext::boolean(const Value& object, const char* key, bool fallback) {
    const Value* value = member(object, key);
    if (!value) return fallback;
    if (!value->IsBool()) {
        fail(std::string(key) + " is not true or false");
        return fallback;
    }
    return value->GetBool();
}

std::string JsonReadContext::string(const Value& object, const char* key, const std::string& fallback) {
    const Value* value = member(object, key);
    if (!value) return fallback;
    if (!value->IsString()) {
        fail(std::string(key) + " is not a string");
        return fallback;
    }
    return std::string(value->GetString(), value->GetStringLength());
}

std::string JsonReadContext::requiredString(const Value& object, const char* key) {
    std::string text = string(object, key);
    // string returns empty text for a wrong type too; that case has already recorded its own
    // fault.
    if (text.empty() && !failed()) fail(std::string(key) + " is missing");
    return text;
}

Color4F JsonReadContext::color(const Value& object, const char* key) {
    std::string text = string(object, key);
    if (text.empty()) return Color4F{};
    bool hex = text.size() == 6 || text.size() == 8;
    // The cast matters because isxdigit is undefined for negative char values. Checking every
    // character also means strtoul below cannot stop halfway or accept a sign.
    for (char c : text) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
    if (!hex) {
        fail(std::string(key) + " is not RRGGBBAA");
        return Color4F{};
    }
    unsigned long bits = std::strtoul(text.c_str(), nullptr, 16);
    // Six digits get an opaque alpha appended: FF8000 becomes FF8000FF, giving red 1, green
    // 128/255, blue 0 and alpha 1.
    if (text.size() == 6) bits = bits << 8 | 0xff;
    auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255.f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

const JsonReadContext::Value* JsonReadContext::object(const Value& parent, const char* key) {
    const Value* value = member(parent, key);
    // Null comes back for both a missing member and a wrong type; only the latter sets failed().
    if (value && !value->IsObject()) {
        fail(std::string(key) + " is not an object");
        return nullptr;
    }
    return value;
}

const JsonReadContext::Value* JsonReadContext::array(const Value& parent, const char* key) {
    const Value* value = member(parent, key);
    if (value && !value->IsArray()) {
        fail(std::string(key) + " is not an array");
        return nullptr;
    }
    return value;
}

bool JsonReadContext::expectObject(const Value& value) {
    if (value.IsObject()) return true;
    fail("not an object");
    return false;
}

void JsonReadContext::warn(const std::string& what) const {
    ENG_LOGW("SkeletonJson", "%s at %s (%s)", what.c_str(), path().c_str(), m_source.c_str());
}

void JsonReadContext::fail(const std::string& what) {
    // The path is joined at the moment of the fault, because the scopes around it are gone by the
    // time the caller reads the error.
    if (failed()) return;
    std::string where = path();
    m_error = where.empty() ? what : what + " at " + where;
}

std::string JsonReadContext::path() const {
    std::string joined;
    for (const std::string& element : m_path) {
        // An index joins its array's name without a slash.
        if (!joined.empty() && element.front() != '[') joined += '/';
        joined += element;
    }
    return joined;
}

}  // namespace eng
