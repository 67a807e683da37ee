#include "Hosts/Desktop/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace desktop {
namespace {

constexpr char kTitle[] = "Tarrow";
constexpr int kWidth = 1136;
constexpr int kHeight = 640;

// Without a display SDL falls back on a driver that shows nothing, and the player would wait for a window in vain.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER");
}

// The build names these libraries only when it has the leak checker. The display unloads them as it closes, and the
// blocks that they keep for good would then be reported as leaks of ours. Held from before it opens, they stay loaded.
void keepGlLibrariesLoaded() {
    static const bool kept = [] {
        std::string_view libraries = TARROW_KEPT_GL_LIBRARIES;
        while (!libraries.empty()) {
            const std::size_t end = std::min(libraries.find(':'), libraries.size());
            dlopen(std::string(libraries.substr(0, end)).c_str(), RTLD_LAZY | RTLD_GLOBAL);
            libraries.remove_prefix(std::min(end + 1, libraries.size()));
        }
        return true;
    }();
    (void)kept;
}

void askForGles2(bool headless) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Off-screen surfaces need an alpha channel; a window with one might let the desktop shine through.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, headless ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

Window::Window(bool headless) : m_headless(headless) {
    m_failure = open();
}

Window::~Window() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::open() {
    if (m_headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The engine is linked against the system's OpenGL ES library, whose contexts come from EGL.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    keepGlLibrariesLoaded();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fmt::format("cannot open the display: {}", SDL_GetError());
    if (fellBackOnNoDisplay()) return "there is no display (--headless runs without one)";

    askForGles2(m_headless);
    m_window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) return fmt::format("OpenGL ES 2 is not available: {}", SDL_GetError());

    SDL_SetWindowMinimumSize(m_window, kWidth / 4, kHeight / 4);
    SDL_GL_SetSwapInterval(1);
    return {};
}

Window::Pixels Window::frameSize() const {
    Pixels size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

engine::Point Window::toPixel(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window, &width, &height);
    const Pixels frame = frameSize();
    return {x * frame.width / width, y * frame.height / height};
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

void Window::setHint(const std::string& hint) {
    SDL_SetWindowTitle(m_window, hint.empty() ? kTitle : fmt::format("{} - {}", kTitle, hint).c_str());
}

} // namespace desktop
