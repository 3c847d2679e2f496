#pragma once

#include <string>
#include <unordered_map>

namespace eng {

class GLProgram;

// Programs by key. The engine's two programs are built on first request, so the cache
// needs a current GL context only when a program is asked for.
class GLProgramCache {
public:
    static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
    static constexpr const char* kPositionColor = "ShaderPositionColor";

    static GLProgramCache* getInstance();
    static void destroyInstance();

    // Null when the key is unknown (or an engine program failed to build).
    GLProgram* getProgram(const std::string& key);
    // Keeps (retains) a node's own program under a key, replacing any program there.
    void addProgram(GLProgram* program, const std::string& key);
    void removeProgram(const std::string& key);
    // Drops every program, e.g. before the GL context goes away.
    void removeAll();

    ~GLProgramCache();

private:
    GLProgramCache() = default;
    GLProgram* buildEngineProgram(const std::string& key);

    std::unordered_map<std::string, GLProgram*> m_programs;
};

}  // namespace eng
