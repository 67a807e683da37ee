// The two GL entry points are defined here, so that the client's calls come here first; they pass on to the library's
// own. Outside a capture they only pass on.
#include "Benchmarks/Support/GlCapture.h"

#include "Platform/Engine/Graphics/ShaderProgram.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <array>
#include <cstring>

namespace bench {
namespace {

// Where an attribute's values were last said to lie, and how many bytes apart.
struct Attribute {
    const char* data = nullptr;
    GLsizei stride = 0;
};

bool g_capturing = false;
// Indexed by attribute location, and kept up to date outside a capture too, so pointers set before
// startCapture are known at the next draw.
std::array<Attribute, 3> g_attributes;
std::vector<CapturedVertex> g_vertices;

// RTLD_NEXT finds the definition that comes after this one. Looking the name up in the usual order
// could lead back to the functions below, which would then call themselves.
template <class Function>
Function* original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// With a buffer bound the stored pointers are offsets, not addresses, so such a draw is left out,
// as is one that lacks any of the three attributes.
void capture(GLint first, GLsizei count) {
    GLint buffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    const Attribute& position = g_attributes[engine::ShaderProgram::Position];
    const Attribute& colour = g_attributes[engine::ShaderProgram::Colour];
    const Attribute& source = g_attributes[engine::ShaderProgram::TexCoord];
    if (buffer != 0 || !position.data || !colour.data || !source.data) return;

    // A draw with first 6 and count 6 copies vertices 6 to 11.
    for (GLsizei i = first; i < first + count; ++i) {
        CapturedVertex vertex{};
        std::memcpy(&vertex.x, position.data + i * position.stride, 2 * sizeof(float));
        std::memcpy(vertex.colour, colour.data + i * colour.stride, 4);
        std::memcpy(&vertex.u, source.data + i * source.stride, 2 * sizeof(float));
        g_vertices.push_back(vertex);
    }
}

} // namespace

void startCapture() {
    g_vertices.clear();
    g_capturing = true;
}

// Hands the vertices over and leaves the list empty.
std::vector<CapturedVertex> stopCapture() {
    g_capturing = false;
    return std::exchange(g_vertices, {});
}

} // namespace bench

extern "C" {

GL_APICALL void GL_APIENTRY glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized,
                                                  GLsizei stride, const void* pointer) {
    static auto* const pass = bench::original<decltype(glVertexAttribPointer)>("glVertexAttribPointer");
    if (index < bench::g_attributes.size()) bench::g_attributes[index] = {static_cast<const char*>(pointer), stride};
    pass(index, size, type, normalized, stride, pointer);
}

GL_APICALL void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static auto* const pass = bench::original<decltype(glDrawArrays)>("glDrawArrays");
    // Only separate triangles are taken, so that the vertices of several draws can be joined and
    // drawn again in one GL_TRIANGLES call.
    if (bench::g_capturing && mode == GL_TRIANGLES) bench::capture(first, count);
    pass(mode, first, count);
}
}
