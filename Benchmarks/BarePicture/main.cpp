// The bare program that the client's start and memory are measured against: it opens an OpenGL ES 2 context as the
// desktop client does, draws one picture over the frame and says so on standard output, with its peak memory in bytes.
//
//     tarrow-bench-picture PICTURE.png
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr int kWidth = 1136;
constexpr int kHeight = 640;

// Takes corners from 0 to 1 and stretches them over clip space. The texture row is flipped because
// the picture's top row is uploaded first: corner (0, 0) lands at the bottom left, (-1, -1), and
// samples (0, 1), the last row.
const char* const kVertexShader = R"(
    attribute vec2 a_position;
    varying vec2 v_texCoord;
    void main() {
        v_texCoord = vec2(a_position.x, 1.0 - a_position.y);
        gl_Position = vec4(a_position * 2.0 - 1.0, 0.0, 1.0);
    }
)";
const char* const kFragmentShader = R"(
    precision mediump float;
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }
)";

// A shader that does not compile is not reported here: the program then fails to link,
// glUseProgram raises an error, and main's closing glGetError turns it into a failed exit.
GLuint compiled(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The kernel gives the figure in kB: for "VmHWM:  2048 kB", stoll skips the blanks, stops at the
// unit, and the result is 2048 * 1024 = 2097152. Without such a line it is 0.
long long peakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

int fail(const char* what) {
    std::fprintf(stderr, "tarrow-bench-picture: %s: %s\n", what, SDL_GetError());
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarrow-bench-picture PICTURE.png\n");
        return EXIT_FAILURE;
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    // The attributes apply to windows and contexts created after them, so they have to come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_Window* const window =
        SDL_CreateWindow("picture", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return fail("no context");

    SDL_Surface* const loaded = IMG_Load(argv[1]);
    // On a little-endian machine this format lies in memory as the bytes R, G, B, A, which is what
    // GL_RGBA with GL_UNSIGNED_BYTE reads below.
    SDL_Surface* const picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (!picture) return fail("no picture");

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps, and only level 0 is uploaded. Clamping lets ES 2
    // sample a picture whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->w, picture->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels);

    const GLuint program = glCreateProgram();
    glAttachShader(program, compiled(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compiled(GL_FRAGMENT_SHADER, kFragmentShader));
    // A binding counts only from the next link on, so it precedes glLinkProgram.
    glBindAttribLocation(program, 0, "a_position");
    glLinkProgram(program);
    glUseProgram(program);

    const GLfloat corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    // Waits until the picture is really drawn, so that the line below is not printed early.
    glFinish();

    std::printf("drawn %lld\n", peakBytes());
    // Into a pipe, stdout is buffered in full; whoever times this program waits for the line.
    std::fflush(stdout);
    return glGetError() == GL_NO_ERROR ? EXIT_SUCCESS : EXIT_FAILURE;
}
