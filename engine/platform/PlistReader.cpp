/*
 * Turns XML property-list text into a tree of PlistValue. Text loaded from disk and text passed in
 * directly meet in `readString`, where pugixml parses it and the first element under <plist>
 * becomes the root. A Converter then walks down from that root, recursing through dictionaries and
 * arrays. The first problem stops the walk: false travels back up through the callers, and the
 * message waits in the Converter until `readString` logs it and answers Null, so a half-built tree
 * does not reach the caller.
 */
#include "engine/platform/PlistReader.h"

#include <charconv>
#include <cstring>
#include <system_error>

#include <pugixml.hpp>

#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {

namespace {

// Deep enough for any real document, shallow enough that hostile nesting cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Whitespace alone gives "". Otherwise both ends are inclusive positions, hence the + 1: for "\n
// 42 " first is 3 and last is 4, so two characters are copied.
std::string trimmed(const char* text) {
    std::string_view view(text);
    size_t first = view.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    size_t last = view.find_last_not_of(" \t\r\n");
    return std::string(view.substr(first, last - first + 1));
}

// from_chars takes no leading '+', so one is stepped over here. The whole text must be used up:
// "12abc" fails because parsing stops at 'a', a lone "+" fails because nothing remains, and a
// number too large for T fails through `ec`.
template <typename T>
bool parseNumber(const std::string& text, T& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    auto result = std::from_chars(begin, end, value);
    return begin != end && result.ec == std::errc() && result.ptr == end;
}

class Converter {
public:
    // The root has depth 0 and each container passes depth + 1, so depth 64 is still accepted and
    // 65 is refused. The test comes before the recursion, which bounds the stack used. `out` may
    // be partly filled when this answers false.
    bool convert(pugi::xml_node node, PlistValue& out, int depth) {
        if (depth > kMaxDepth) return fail("nesting too deep", node);
        const char* tag = node.name();
        if (!std::strcmp(tag, "dict")) return convertDictionary(node, out, depth);
        if (!std::strcmp(tag, "array")) return convertArray(node, out, depth);
        if (!std::strcmp(tag, "string") || !std::strcmp(tag, "date")) {
            // Not trimmed, unlike numbers and <data>: spaces around a string belong to its value.
            out = PlistValue::makeString(node.child_value());
            return true;
        }
        if (!std::strcmp(tag, "data")) {
            out = PlistValue::makeString(trimmed(node.child_value()));
            return true;
        }
        if (!std::strcmp(tag, "integer")) {
            int64_t value = 0;
            if (!parseNumber(trimmed(node.child_value()), value)) return fail("bad integer", node);
            out = PlistValue::makeInteger(value);
            return true;
        }
        if (!std::strcmp(tag, "real")) {
            double value = 0.0;
            if (!parseNumber(trimmed(node.child_value()), value)) return fail("bad real", node);
            out = PlistValue::makeReal(value);
            return true;
        }
        if (!std::strcmp(tag, "true") || !std::strcmp(tag, "false")) {
            // The tag is known to be "true" or "false" here, so its first letter decides.
            out = PlistValue::makeBoolean(tag[0] == 't');
            return true;
        }
        return fail("unknown element", node);
    }

    const std::string& error() const { return m_error; }

private:
    // Keys and values are siblings in XML, so they are paired by position. An empty <dict> is
    // valid and gives a dictionary of size 0.
    bool convertDictionary(pugi::xml_node node, PlistValue& out, int depth) {
        out = PlistValue::makeDictionary();
        for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling()) {
            if (key.type() != pugi::node_element) continue;
            if (std::strcmp(key.name(), "key") != 0) return fail("value without a key", key);
            // The value is the next element, whatever text lies between. Two <key> elements in a
            // row make the second one the value, which `convert` then refuses as an unknown
            // element.
            pugi::xml_node valueNode = key.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
            if (!valueNode) return fail("key without a value", key);
            PlistValue value;
            if (!convert(valueNode, value, depth + 1)) return false;
            // A repeated key replaces the earlier value but keeps the earlier position.
            out.set(key.child_value(), std::move(value));
            // Moves onto the value so that the loop's own step lands behind it; without this the
            // value would be taken for a key and refused.
            key = valueNode;
        }
        return true;
    }

    bool convertArray(pugi::xml_node node, PlistValue& out, int depth) {
        out = PlistValue::makeArray();
        for (pugi::xml_node item : node.children()) {
            if (item.type() != pugi::node_element) continue;
            PlistValue value;
            if (!convert(item, value, depth + 1)) return false;
            out.append(std::move(value));
        }
        return true;
    }

    // Answers false so that callers can return the result directly. A message reads like "bad
    // integer <integer> at offset 120".
    bool fail(const char* what, pugi::xml_node node) {
        m_error =
            std::string(what) + " <" + node.name() + "> at offset " + std::to_string(node.offset_debug());
        return false;
    }

    std::string m_error;
};

// Gives an empty node, which tests as false, when the parent holds no element.
pugi::xml_node firstElement(pugi::xml_node parent) {
    for (pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element) return child;
    }
    return {};
}

}  // namespace

PlistValue PlistReader::readFile(const std::string& name) {
    std::string contents;
    // The file reader named the file when it could not be read.
    if (!FileUtils::getInstance()->readFile(name, contents)) return {};
    return readString(contents, name);
}

PlistValue PlistReader::readString(std::string_view xml, const std::string& nameForLog) {
    // parse_ws_pcdata_single keeps whitespace that is the sole content of an element, so a
    // <string> of two spaces stays two spaces; whitespace between elements is still dropped.
    pugi::xml_document document;
    // No entity or doctype expansion beyond the XML escapes: pugixml never fetches external entities.
    pugi::xml_parse_result parsed = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed) {
        logContentFault(LogLevel::Error, "Plist", nameForLog, "not well-formed XML: %s at offset %td (%s)",
                        parsed.description(), parsed.offset, nameForLog.c_str());
        return {};
    }
    pugi::xml_node plist = document.child("plist");
    // Further elements after the first one under <plist> are ignored.
    pugi::xml_node root = plist ? firstElement(plist) : pugi::xml_node();
    if (!root) {
        logContentFault(LogLevel::Error, "Plist", nameForLog, "no <plist> with a value (%s)",
                        nameForLog.c_str());
        return {};
    }
    Converter converter;
    PlistValue value;
    if (!converter.convert(root, value, 0)) {
        logContentFault(LogLevel::Error, "Plist", nameForLog, "%s (%s)", converter.error().c_str(),
                        nameForLog.c_str());
        return {};
    }
    return value;
}

}  // namespace eng
