#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Mat4.h"

namespace eng {

// A linked GLES 2 program. Engine programs read the vertex attributes a_position (0),
// a_color (1) and a_texCoord (2) and the built-in uniforms u_MVPMatrix and u_texture
// (unit 0). Fragment sources get a default float precision when they declare none.
class GLProgram : public Ref {
public:
    enum VertexAttrib : unsigned { kPosition = 0, kColor = 1, kTexCoord = 2 };
    static constexpr const char* kAttributePosition = "a_position";
    static constexpr const char* kAttributeColor = "a_color";
    static constexpr const char* kAttributeTexCoord = "a_texCoord";
    static constexpr const char* kUniformMVPMatrix = "u_MVPMatrix";
    static constexpr const char* kUniformTexture = "u_texture";

    // Compiles, binds the three engine attributes, links and finds the built-in
    // uniforms; null (GL log in the log line) when any step fails. Autoreleased.
    static GLProgram* create(const char* vertexSource, const char* fragmentSource);

    // The steps of create() one by one, for programs that bind more attributes.
    bool initWithSources(const char* vertexSource, const char* fragmentSource);
    void bindAttribLocation(const char* name, unsigned index);
    bool link();
    void updateUniforms();  // looks up the built-in uniforms after link()

    void use();
    // Uploads the projection when it changed since this program last saw it, and u_texture = 0.
    void setUniformsForBuiltins(const Mat4& modelViewProjection);

    int getUniformLocation(const char* name) const;
    void setUniform1i(int location, int value);
    void setUniform1f(int location, float value);
    void setUniform3f(int location, float x, float y, float z);
    void setUniform4f(int location, float x, float y, float z, float w);

    unsigned getProgram() const { return m_program; }
    ~GLProgram() override;

private:
    GLProgram() = default;
    unsigned compile(unsigned type, const char* source);

    unsigned m_program = 0;
    unsigned m_vertexShader = 0;
    unsigned m_fragmentShader = 0;
    int m_mvpLocation = -1;
    int m_textureLocation = -1;
    bool m_textureUnitSet = false;
    bool m_mvpSet = false;
    Mat4 m_lastMVP;
};

}  // namespace eng
