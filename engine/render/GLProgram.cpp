/*
 * Builds a GL program from two sources and sets its uniforms while skipping uploads that would
 * change nothing. The order is fixed: compile and attach, bind attributes, link, then look up
 * uniforms; create() runs it whole, and callers with more attributes run the steps themselves.
 * Uniform values are stored in the GL program, so what was last uploaded is remembered per object
 * and stays true across switches to other programs.
 */
#include "engine/render/GLProgram.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

constexpr const char* kTag = "GLProgram";
constexpr const char* kDefaultPrecision = "#ifdef GL_ES\nprecision mediump float;\n#endif\n";

// Fragment programs written without a default float precision do not compile on
// GLES; a leading default is overridden by any precision statement of the source.
std::string withDefaultPrecision(const char* source) {
    std::string text(source);
    size_t insertAt = 0;
    // GLSL wants #version ahead of everything but comments and blanks, so the default goes on the
    // line after it. With "#version 100\n" the line feed is at index 12 and the text goes in at
    // 13.
    if (text.rfind("#version", 0) == 0) {
        size_t endOfLine = text.find('\n');
        insertAt = endOfLine == std::string::npos ? text.size() : endOfLine + 1;
    }
    text.insert(insertAt, kDefaultPrecision);
    return text;
}

std::string infoLog(unsigned object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports counts the terminating null, so 1 means an empty log.
    if (length <= 1) return "no log";
    std::vector<char> text(length);
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string message(text.data());
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return message;
}

}  // namespace

GLProgram* GLProgram::create(const char* vertexSource, const char* fragmentSource) {
    auto* program = new GLProgram();
    if (!program->initWithSources(vertexSource, fragmentSource)) {
        program->release();
        return nullptr;
    }
    // Attribute bindings take effect at the next link, so these must come before link().
    program->bindAttribLocation(kAttributePosition, kPosition);
    program->bindAttribLocation(kAttributeColor, kColor);
    program->bindAttribLocation(kAttributeTexCoord, kTexCoord);
    if (!program->link()) {
        program->release();
        return nullptr;
    }
    // Locations exist only in a linked program.
    program->updateUniforms();
    program->autorelease();
    return program;
}

GLProgram::~GLProgram() {
    // The renderer is told before anything is deleted, while the GL program still exists.
    Renderer::willChange(this);
    // A shader still attached is only marked here and is freed once the program is gone.
    if (m_vertexShader) glDeleteShader(m_vertexShader);
    if (m_fragmentShader) glDeleteShader(m_fragmentShader);
    if (m_program) GLStateCache::deleteProgram(m_program);
}

unsigned GLProgram::compile(unsigned type, const char* source) {
    std::string text = type == GL_FRAGMENT_SHADER ? withDefaultPrecision(source) : std::string(source);
    const char* sources[] = {text.c_str()};
    unsigned shader = glCreateShader(type);
    if (!shader) {
        // Nodes made before the host has a GL context (logic-only tests) simply draw nothing.
        static bool reported = false;
        if (!reported) ENG_LOGW(kTag, "no current GL context; programs are not built");
        reported = true;
        return 0;
    }
    // A null length array makes GL read up to the terminating null. GL copies the source, so the
    // local text may go out of scope afterwards.
    glShaderSource(shader, 1, sources, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        ENG_LOGE(kTag, "%s shader does not compile (%s)", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                 infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GLProgram::initWithSources(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !fragmentSource) {
        // Names the one that is missing; when both are, it says "vertex".
        ENG_LOGE(kTag, "missing shader source (%s)", vertexSource ? "fragment" : "vertex");
        return false;
    }
    // Both are compiled before either is checked, so errors in the two sources show up in one run.
    // The destructor deletes whichever one succeeded.
    m_vertexShader = compile(GL_VERTEX_SHADER, vertexSource);
    m_fragmentShader = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!m_vertexShader || !m_fragmentShader) return false;
    m_program = glCreateProgram();
    glAttachShader(m_program, m_vertexShader);
    glAttachShader(m_program, m_fragmentShader);
    return true;
}

void GLProgram::bindAttribLocation(const char* name, unsigned index) {
    glBindAttribLocation(m_program, index, name);
}

bool GLProgram::link() {
    glLinkProgram(m_program);
    GLint linked = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        ENG_LOGE(kTag, "program does not link (%s)", infoLog(m_program, true).c_str());
        return false;
    }
    return true;
}

void GLProgram::updateUniforms() {
    // A uniform that the program lacks or does not use gets -1, and setUniformsForBuiltins() then
    // skips it.
    m_mvpLocation = glGetUniformLocation(m_program, kUniformMVPMatrix);
    m_textureLocation = glGetUniformLocation(m_program, kUniformTexture);
    // Linking resets uniforms to 0, so earlier uploads no longer count and both must be sent
    // again.
    m_mvpSet = false;
    m_textureUnitSet = false;
}

void GLProgram::use() { GLStateCache::useProgram(m_program); }

void GLProgram::setUniformsForBuiltins(const Mat4& modelViewProjection) {
    use();
    // m_mvpSet forces the first upload, when m_lastMVP does not yet mirror anything in GL. The
    // comparison is bytewise: 0.0 and -0.0 count as different, which costs only a spare upload.
    // Setting this location through another call would leave m_lastMVP out of step.
    if (m_mvpLocation >= 0 && (!m_mvpSet || std::memcmp(m_lastMVP.m, modelViewProjection.m, sizeof m_lastMVP.m))) {
        glUniformMatrix4fv(m_mvpLocation, 1, GL_FALSE, modelViewProjection.m);
        m_lastMVP = modelViewProjection;
        m_mvpSet = true;
    }
    // The sampler stays at unit 0, so one upload per link is enough.
    if (m_textureLocation >= 0 && !m_textureUnitSet) {
        glUniform1i(m_textureLocation, 0);
        m_textureUnitSet = true;
    }
}

// Asks GL on every call. The result holds until the next link, so frequent users can keep it.
int GLProgram::getUniformLocation(const char* name) const { return glGetUniformLocation(m_program, name); }

// glUniform* writes to the program in use, so this setter and those below select their own first;
// otherwise the value would land in another program. GL ignores location -1 without an error.
void GLProgram::setUniform1i(int location, int value) {
    use();
    glUniform1i(location, value);
}

void GLProgram::setUniform1f(int location, float value) {
    use();
    glUniform1f(location, value);
}

void GLProgram::setUniform3f(int location, float x, float y, float z) {
    use();
    glUniform3f(location, x, y, z);
}

void GLProgram::setUniform4f(int location, float x, float y, float z, float w) {
    use();
    glUniform4f(location, x, y, z, w);
}

}  // namespace eng
