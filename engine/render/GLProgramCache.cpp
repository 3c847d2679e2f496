/*
 * Keeps one shared program per key and builds the two engine programs the first time they are
 * asked for. Each stored program carries a reference owned by the cache, given back by
 * removeProgram(), removeAll() or destruction.
 */
#include "engine/render/GLProgramCache.h"

#include "engine/render/GLProgram.h"
#include "engine/render/Shaders.h"

namespace eng {

namespace {
GLProgramCache* g_instance = nullptr;
}

GLProgramCache* GLProgramCache::getInstance() {
    if (!g_instance) g_instance = new GLProgramCache();
    return g_instance;
}

// May be called without an instance; a later getInstance() starts again with an empty cache.
void GLProgramCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

GLProgramCache::~GLProgramCache() { removeAll(); }

GLProgram* GLProgramCache::getProgram(const std::string& key) {
    // find() rather than operator[], which would insert a null program that removeAll() would then
    // dereference. A program added earlier under an engine key is returned instead of the built-in
    // one.
    auto found = m_programs.find(key);
    if (found != m_programs.end()) return found->second;
    return buildEngineProgram(key);
}

GLProgram* GLProgramCache::buildEngineProgram(const std::string& key) {
    GLProgram* program = nullptr;
    if (key == kPositionTextureColor) {
        program = GLProgram::create(shaders::kPositionTextureColorVert, shaders::kPositionTextureColorFrag);
    } else if (key == kPositionColor) {
        program = GLProgram::create(shaders::kPositionColorVert, shaders::kPositionColorFrag);
    }
    // An unknown key or a failed build stores nothing, so the next request tries again.
    if (program) addProgram(program, key);
    return program;
}

void GLProgramCache::addProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    // A reference to the map's own slot, null for a new key, so the assignment below updates the
    // entry itself.
    GLProgram*& slot = m_programs[key];
    assignRetained(slot, program);
}

void GLProgramCache::removeProgram(const std::string& key) {
    auto found = m_programs.find(key);
    if (found == m_programs.end()) return;
    found->second->release();
    m_programs.erase(found);
}

void GLProgramCache::removeAll() {
    for (auto& [key, program] : m_programs) program->release();
    m_programs.clear();
}

}  // namespace eng
