#pragma once

// The JSON tree reader of the layout documents: parses a whole text into a tree of zv::Json nodes and
// answers lookups with defaults. Pure standard C++ so that loaders on any thread can use it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zv {

struct JsonBlock;

// Values of Json::kind.
enum : int32_t {
    Json_False = 0,
    Json_True = 1,
    Json_NULL = 2,
    Json_Number = 3,
    Json_String = 4,
    Json_Array = 5,
    Json_Object = 6,
};

// One node of a parsed tree. Every node, key and string of a tree lives in memory owned by its root.
struct Json {
    Json* next;               // next sibling in the same array or object
    Json* previous;           // previous sibling, null for the first
    Json* firstChild;         // first element or member, null for scalars and empty containers
    int32_t kind;             // Json_False ... Json_Object
    const char* stringValue;  // decoded UTF-8 text of a string node, null otherwise
    int32_t intValue;         // number truncated toward zero, 1 for true, 0 otherwise
    float floatValue;         // number in single precision, 0 otherwise
    const char* key;          // member name inside an object, null otherwise
    JsonBlock* _blocks;       // the tree's memory; set on the root only
};

// --- Parsing ---

// Parses a NUL-terminated text; the root of the first value, or null on a syntax error, nesting deeper
// than 512 containers or a failed allocation. Bytes after the first value are not examined.
Json* Json_create(const char* text);
// Releases a root and its whole tree. Nodes inside a tree are released with their root only, so
// disposing one of them does nothing.
void Json_dispose(Json* node);
// Where the calling thread's last failed Json_create stopped; null after a success or an allocation
// failure.
const char* Json_getError();

// --- Lookups (a null container reads as one without members) ---

// First member whose key equals key with ASCII letters folded to lower case; a null key matches the
// first member without key.
Json* Json_getItem(Json* object, const char* key);
const Json* Json_getItem(const Json* object, const char* key);
// Element at a zero-based index; 0 or below gives the first, past the end gives null.
Json* Json_getItemAt(Json* container, int index);
const Json* Json_getItemAt(const Json* container, int index);
int Json_getSize(const Json* container);

// Typed reads of a member; defaultValue only when the member is absent. A present member of another
// kind reads null, 0 or false: a true member reads 0 as an int, a number 1 reads false as a bool.
const char* Json_getString(const Json* object, const char* key, const char* defaultValue);
float Json_getFloat(const Json* object, const char* key, float defaultValue);
int Json_getInt(const Json* object, const char* key, int defaultValue);
bool Json_getBool(const Json* object, const char* key, bool defaultValue);

// --- Memory and files ---

using JsonMallocFunction = void* (*)(size_t size);
using JsonFreeFunction = void (*)(void* pointer);
// Replace the allocation and release functions behind every tree and file buffer (null restores
// malloc/free). The allocation function must align like malloc. Only while no tree or buffer is alive.
void _setMalloc(JsonMallocFunction function);
void _setFree(JsonFreeFunction function);
void* _malloc(size_t size);
void _free(void* pointer);

// Maps a resource path to a file-system path; the engine's search paths are installed here at start-up.
// Called on the loading threads, so it must be thread-safe. The default keeps the path.
using JsonPathResolver = std::string (*)(const char* path);
void _setPathResolver(JsonPathResolver resolver);

// Reads a whole resource file into a NUL-terminated buffer (released with _free) and stores its length
// without the NUL; null and length 0 when the file cannot be read.
char* _Util_readFile(const char* path, size_t* length);

}  // namespace zv
