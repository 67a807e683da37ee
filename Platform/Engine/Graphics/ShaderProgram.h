// A fragment shader behind the standard vertex shader, whose attributes are "a_position" (0), "a_color" (1) and
// "a_texCoord" (2). It is linked on first use and again after a lost context, so use it only while drawing.
#pragma once

#include <string>

namespace engine {

// Colours are premultiplied by their alpha throughout.
// The picture "u_texture" times the vertex colour.
extern const char* const kPictureFragmentShader;
// The same, cut by the alpha of "u_mask" at the same coordinate.
extern const char* const kMaskFragmentShader;

class ShaderProgram {
public:
    enum Attribute : unsigned { Position, Colour, TexCoord };

    explicit ShaderProgram(std::string fragmentSource) : m_fragmentSource(std::move(fragmentSource)) {}

    // The one program made of kMaskFragmentShader.
    static ShaderProgram& mask();

    int uniformLocation(const char* name);
    // Makes it current, drawing in design points.
    void use();

private:
    void ensureLinked();

    std::string m_fragmentSource;
    unsigned m_program = 0;
    int m_projectionLocation = -1;
    int m_generation = 0;
};

} // namespace engine
