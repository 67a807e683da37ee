// The window with its OpenGL ES 2 context. A headless one draws just the same, into memory.
#pragma once

#include "Platform/Engine/Core/Geometry.h"

#include <string>

struct SDL_Window;

namespace desktop {

class Window {
public:
    struct Pixels {
        int width = 0;
        int height = 0;
    };

    explicit Window(bool headless);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Why the window could not be opened; empty when it is open.
    const std::string& failure() const { return m_failure; }
    bool isHeadless() const { return m_headless; }

    Pixels frameSize() const;
    // From the pointer's units, which on a dense display are larger than pixels.
    engine::Point toPixel(int x, int y) const;
    void present();
    // Shown in the title bar; an empty hint removes it.
    void setHint(const std::string& hint);

private:
    std::string open();

    bool m_headless;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::string m_failure;
};

} // namespace desktop
