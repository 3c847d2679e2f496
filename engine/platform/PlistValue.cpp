/*
 * Builds property-list values, looks them up and converts them. The type tag decides which field
 * counts, and the typed reads switch on it. Lookups that find nothing answer a shared Null value,
 * whose typed reads give the caller's default, so chains need no checks:
 * value["a"]["b"].asInteger(3) is 3 when "a" is absent. The keyed getters are such a lookup
 * followed by a typed read.
 */
#include "engine/platform/PlistValue.h"

#include <strings.h>
#include <charconv>
#include <cmath>
#include <system_error>

namespace eng {

namespace {

// One constant object for the whole program, so that operator[] can return a reference that stays
// valid when there is nothing to refer to.
const PlistValue& nullValue() {
    static const PlistValue value;
    return value;
}

// Accepts the text only when the number fills it: "5" passes, while "", " 5", "+5" and "5px" fail.
// Spaces are not trimmed here.
template <typename T>
bool parseWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Casting a double outside the int64_t range is undefined behaviour, so this must be asked before
// the cast. The bounds lie a little inside the real limit of about 9.223e18, which a double cannot
// hold exactly; NaN and infinity are refused too.
bool realFitsInteger(double value) {
    return std::isfinite(value) && value >= -9.2e18 && value <= 9.2e18;
}

}  // namespace

PlistValue PlistValue::makeString(std::string text) {
    PlistValue value(Type::String);
    value.m_text = std::move(text);
    return value;
}

PlistValue PlistValue::makeInteger(int64_t integer) {
    PlistValue value(Type::Integer);
    value.m_integer = integer;
    return value;
}

PlistValue PlistValue::makeReal(double real) {
    PlistValue value(Type::Real);
    value.m_real = real;
    return value;
}

PlistValue PlistValue::makeBoolean(bool boolean) {
    PlistValue value(Type::Boolean);
    value.m_boolean = boolean;
    return value;
}

size_t PlistValue::size() const {
    if (m_type == Type::Dictionary) return m_entries.size();
    if (m_type == Type::Array) return m_items.size();
    return 0;
}

// A linear scan, since entries keep document order. The pointer leads into the entry vector, so
// adding a key to this dictionary can invalidate it; the same holds for references from
// operator[].
const PlistValue* PlistValue::find(const std::string& key) const {
    for (const Entry& entry : m_entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    const PlistValue* value = find(key);
    return value ? *value : nullValue();
}

const PlistValue& PlistValue::operator[](size_t index) const {
    return index < m_items.size() ? m_items[index] : nullValue();
}

// Does nothing on a value that is not a dictionary. Setting a=1, b=2, a=3 leaves a=3, b=2 in that
// order.
void PlistValue::set(const std::string& key, PlistValue value) {
    if (m_type != Type::Dictionary) return;
    for (Entry& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(key, std::move(value));
}

// Ignored unless this is an array, so a scalar or Null does not turn into one.
void PlistValue::append(PlistValue value) {
    if (m_type == Type::Array) m_items.push_back(std::move(value));
}

std::string PlistValue::asString(const std::string& defaultValue) const {
    switch (m_type) {
        case Type::String:
            return m_text;
        case Type::Integer:
            return std::to_string(m_integer);
        case Type::Boolean:
            return m_boolean ? "true" : "false";
        // to_chars writes the shortest text that reads back to the same double, at most 24
        // characters, so the buffer suffices. 0.1 gives "0.1" and 1.0 gives "1". It adds no
        // terminator, hence the end pointer.
        case Type::Real: {
            char buffer[32];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, m_real);
            return std::string(buffer, result.ptr);
        }
        default:
            return defaultValue;
    }
}

int64_t PlistValue::asInteger(int64_t defaultValue) const {
    switch (m_type) {
        case Type::Integer:
            return m_integer;
        case Type::Boolean:
            return m_boolean ? 1 : 0;
        case Type::Real:
            return realFitsInteger(m_real) ? static_cast<int64_t>(m_real) : defaultValue;
        case Type::String: {
            // Tried as an integer first to keep all digits: 9007199254740993 would become ...992
            // on the way through a double. Text such as "2.7" or "1e3" fails here and is read as a
            // real below, giving 2 and 1000.
            int64_t integer = 0;
            if (parseWhole(m_text, integer)) return integer;
            double real = 0.0;
            return parseWhole(m_text, real) && realFitsInteger(real) ? static_cast<int64_t>(real)
                                                                     : defaultValue;
        }
        default:
            return defaultValue;
    }
}

double PlistValue::asReal(double defaultValue) const {
    switch (m_type) {
        case Type::Real:
            return m_real;
        case Type::Integer:
            // Integers beyond 2^53 may be rounded, since a double has 53 bits of precision.
            return static_cast<double>(m_integer);
        case Type::Boolean:
            return m_boolean ? 1.0 : 0.0;
        case Type::String: {
            double real = 0.0;
            return parseWhole(m_text, real) ? real : defaultValue;
        }
        default:
            return defaultValue;
    }
}

bool PlistValue::asBool(bool defaultValue) const {
    switch (m_type) {
        case Type::Boolean:
            return m_boolean;
        case Type::Integer:
            return m_integer != 0;
        case Type::Real:
            return m_real != 0.0;
        // The words match in either case; other text must be a number. "0" is false, "0.5" is true
        // and "maybe" gives the default.
        case Type::String: {
            const char* text = m_text.c_str();
            if (!strcasecmp(text, "true") || !strcasecmp(text, "yes")) return true;
            if (!strcasecmp(text, "false") || !strcasecmp(text, "no")) return false;
            double real = 0.0;
            return parseWhole(m_text, real) ? real != 0.0 : defaultValue;
        }
        default:
            return defaultValue;
    }
}

std::string PlistValue::getString(const std::string& key, const std::string& defaultValue) const {
    return (*this)[key].asString(defaultValue);
}

// A number outside the int range gives the default rather than a wrapped or clamped value:
// 3000000000 counts as unusable.
int PlistValue::getInt(const std::string& key, int defaultValue) const {
    int64_t value = (*this)[key].asInteger(defaultValue);
    return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : defaultValue;
}

float PlistValue::getFloat(const std::string& key, float defaultValue) const {
    return static_cast<float>((*this)[key].asReal(defaultValue));
}

double PlistValue::getDouble(const std::string& key, double defaultValue) const {
    return (*this)[key].asReal(defaultValue);
}

bool PlistValue::getBool(const std::string& key, bool defaultValue) const {
    return (*this)[key].asBool(defaultValue);
}

}  // namespace eng
