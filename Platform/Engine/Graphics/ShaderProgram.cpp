/*
 * Builds GL programs from one shared vertex shader and a fragment shader each, and sets their
 * projection to design points. Linking waits until a program is used or asked for a uniform, and
 * is repeated when the renderer's context generation has moved on. Attribute places are fixed
 * before linking, so the renderer's vertex layout suits every program made here.
 */
#include "Platform/Engine/Graphics/ShaderProgram.h"

#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Services/Log.h"

#include <GLES2/gl2.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

// Both factors are premultiplied, so their product is too. The coordinate names no precision and
// takes it from kFragmentPrecision, put in front in ensureLinked.
const char* const kPictureFragmentShader = R"(
    varying lowp vec4 v_color;
    varying vec2 v_texCoord;
    uniform sampler2D u_texture;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }
)";

// The mask's alpha scales all four channels, which keeps the result premultiplied.
const char* const kMaskFragmentShader = R"(
    varying lowp vec4 v_color;
    varying vec2 v_texCoord;
    uniform sampler2D u_texture;
    uniform sampler2D u_mask;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_mask, v_texCoord).a * v_color; }
)";

namespace {

// The renderer supplies only x and y; GL fills in z = 0 and w = 1.
constexpr const char* kVertexShader = R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying lowp vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = u_projection * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    }
)";

// Medium precision cannot tell apart the pixels of an atlas page.
constexpr const char* kFragmentPrecision = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
)";

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives as long as the program that it is attached to.
    glDeleteShader(shader);
}

} // namespace

ShaderProgram& ShaderProgram::mask() {
    static auto* const program = new ShaderProgram(kMaskFragmentShader);
    return *program;
}

// Gives -1 for a name that the linked program does not use. A location belongs to one linking, so
// ask again after a lost context.
int ShaderProgram::uniformLocation(const char* name) {
    ensureLinked();
    return glGetUniformLocation(m_program, name);
}

void ShaderProgram::use() {
    ensureLinked();
    glUseProgram(m_program);
    const Size design = Renderer::shared().designSize();
    // Set on each use, as the design size may have changed; it goes to the current program, so
    // glUseProgram comes first.
    glUniformMatrix4fv(m_projectionLocation, 1, GL_FALSE,
                       glm::value_ptr(glm::ortho(0.f, design.width, 0.f, design.height)));
}

void ShaderProgram::ensureLinked() {
    const int generation = Renderer::shared().contextGeneration();
    // The generation is recorded before linking, so a failed link is logged once and not retried
    // in the same context. It starts at 0 and the renderer's at 1, so the first use links.
    if (std::exchange(m_generation, generation) == generation) return;

    m_program = glCreateProgram();
    attach(m_program, GL_VERTEX_SHADER, kVertexShader);
    attach(m_program, GL_FRAGMENT_SHADER, kFragmentPrecision + m_fragmentSource);
    // Bindings take effect only at the next link, so they must precede it.
    glBindAttribLocation(m_program, Position, "a_position");
    glBindAttribLocation(m_program, Colour, "a_color");
    glBindAttribLocation(m_program, TexCoord, "a_texCoord");
    glLinkProgram(m_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(m_program, reason.size(), nullptr, reason.data());
        log("A shader did not link: {}", reason.data());
    }
    m_projectionLocation = glGetUniformLocation(m_program, "u_projection");
}

} // namespace engine
