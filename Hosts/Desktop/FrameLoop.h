// Runs the engine's frames in real time, and hands it the window's events as touches, keys and lifecycle changes.
#pragma once

#include <chrono>

union SDL_Event;

namespace desktop {

class DesktopActivity;
class Window;

class FrameLoop {
public:
    using Time = std::chrono::steady_clock::time_point;

    // Launches the application.
    FrameLoop(Window& window, DesktopActivity& activity);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Sleeps until the next frame is due, and runs it. Returns without a frame if `descriptor` becomes readable first.
    void step(int descriptor = -1);
    void quit() { m_quit = true; }
    bool isOver() const;

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int event);
    void handleMouse(const SDL_Event& event);
    void runFrame(Time now);

    Window& m_window;
    DesktopActivity& m_activity;
    Time m_nextFrame;
    Time m_nextHeadlessDrawing;
    bool m_fingerDown = false;
    bool m_quit = false;
};

} // namespace desktop
