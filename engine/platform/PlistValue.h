#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// One value of a property list: a dictionary (keys in document order), an array, a string, an
// integer, a real or a boolean; Null stands for "absent" and for a document that failed to load.
// Typed reads never fail: they convert between numbers, strings and booleans where that makes
// sense and otherwise answer the caller's default.
class PlistValue {
public:
    enum class Type { Null, Dictionary, Array, String, Integer, Real, Boolean };
    using Entry = std::pair<std::string, PlistValue>;
    using Dictionary = std::vector<Entry>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    static PlistValue makeDictionary() { return PlistValue(Type::Dictionary); }
    static PlistValue makeArray() { return PlistValue(Type::Array); }
    static PlistValue makeString(std::string text);
    static PlistValue makeInteger(int64_t value);
    static PlistValue makeReal(double value);
    static PlistValue makeBoolean(bool value);

    Type getType() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isDictionary() const { return m_type == Type::Dictionary; }
    bool isArray() const { return m_type == Type::Array; }
    bool isString() const { return m_type == Type::String; }
    bool isNumber() const { return m_type == Type::Integer || m_type == Type::Real; }
    bool isBoolean() const { return m_type == Type::Boolean; }

    // --- Containers ---
    // Entries of a dictionary or items of an array; 0 for everything else.
    size_t size() const;
    // The value under `key` of a dictionary; a Null value when absent or not a dictionary.
    const PlistValue& operator[](const std::string& key) const;
    // Item `index` of an array; a Null value when out of range or not an array.
    const PlistValue& operator[](size_t index) const;
    const PlistValue* find(const std::string& key) const;  // nullptr when absent
    bool hasKey(const std::string& key) const { return find(key) != nullptr; }
    const Dictionary& entries() const { return m_entries; }  // empty unless a dictionary
    const Array& items() const { return m_items; }           // empty unless an array
    // Dictionary: sets `key` (a repeated key keeps its first place). Array: appends.
    void set(const std::string& key, PlistValue value);
    void append(PlistValue value);

    // --- Typed reads of this value ---
    std::string asString(const std::string& defaultValue = "") const;  // numbers and booleans as text
    int64_t asInteger(int64_t defaultValue = 0) const;  // reals truncate; strings must hold a number
    double asReal(double defaultValue = 0.0) const;
    bool asBool(bool defaultValue = false) const;  // strings "true"/"YES"/"1", numbers not 0

    // --- Typed reads of a dictionary entry (the default when absent) ---
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.f) const;
    double getDouble(const std::string& key, double defaultValue = 0.0) const;
    bool getBool(const std::string& key, bool defaultValue = false) const;

private:
    explicit PlistValue(Type type) : m_type(type) {}

    Type m_type = Type::Null;
    std::string m_text;  // String
    int64_t m_integer = 0;
    double m_real = 0.0;
    bool m_boolean = false;
    Dictionary m_entries;
    Array m_items;
};

}  // namespace eng
