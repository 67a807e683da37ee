#include "Hosts/Desktop/FrameLoop.h"

#include "Hosts/Desktop/Activity/DesktopActivity.h"
#include "Hosts/Desktop/Window.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Input/Keyboard.h"
#include "Platform/Engine/Input/Keypad.h"
#include "Platform/Engine/Services/Audio.h"
#include "Platform/Engine/Services/Log.h"

#include <SDL.h>
#include <poll.h>

#include <algorithm>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using engine::TouchPhase;

constexpr auto kFrameInterval = 16667us;
// In the background there are only the window's events to look after.
constexpr auto kBackgroundInterval = 100ms;
// Nobody watches a headless frame, and drawing it in software is most of its cost.
constexpr auto kHeadlessDrawingInterval = 250ms;

engine::Director& director() {
    return engine::Director::shared();
}

// True when the descriptor became readable before the time.
bool sleepUntil(FrameLoop::Time time, int descriptor) {
    const std::chrono::nanoseconds left = time - std::chrono::steady_clock::now();
    if (left <= 0s) return false;
    const timespec timeout{.tv_sec = 0, .tv_nsec = static_cast<long>(left.count())};
    pollfd watched{.fd = descriptor, .events = POLLIN};
    return ppoll(&watched, 1, &timeout, nullptr) > 0;
}

void handleKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
    case SDLK_BACKSPACE: engine::Keyboard::shared().backspace(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (!key.repeat) engine::Keyboard::shared().type("\n");
        break;
    case SDLK_ESCAPE:
        if (!key.repeat) engine::Keypad::shared().pressBack();
        break;
    default: break;
    }
}

} // namespace

FrameLoop::FrameLoop(Window& window, DesktopActivity& activity) : m_window(window), m_activity(activity) {
    const Window::Pixels size = window.frameSize();
    director().surfaceCreated(size.width, size.height, engine::createApplication);
    step();
}

FrameLoop::~FrameLoop() {
    director().shutDown();
    engine::Audio::shared().close();
}

bool FrameLoop::isOver() const {
    return m_quit || director().hasEnded();
}

void FrameLoop::step(int descriptor) {
    if (sleepUntil(m_nextFrame, descriptor)) return;
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

    const Time now = std::chrono::steady_clock::now();
    if (director().isAnimating()) {
        m_nextFrame = std::max(m_nextFrame + kFrameInterval, now);
        runFrame(now);
    } else {
        m_nextFrame = now + kBackgroundInterval;
    }
}

void FrameLoop::runFrame(Time now) {
    director().update();
    if (m_window.isHeadless()) {
        if (now < m_nextHeadlessDrawing) return;
        m_nextHeadlessDrawing = now + kHeadlessDrawingInterval;
    }
    director().render();
    m_window.present();
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: quit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT: engine::Keyboard::shared().type(event.text.text); break;
    case SDL_DROPFILE:
        if (!m_activity.offerPhoto(event.drop.file)) engine::log("Host: {} is no picture", event.drop.file);
        SDL_free(event.drop.file);
        break;
    default: break;
    }
}

void FrameLoop::handleWindowEvent(int event) {
    switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        const Window::Pixels size = m_window.frameSize();
        director().setFrameSize(size.width, size.height);
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: director().enterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: director().enterForeground(); break;
    default: break;
    }
}

void FrameLoop::handleMouse(const SDL_Event& event) {
    const auto touch = [this](TouchPhase phase, int x, int y) {
        director().touch(phase, director().toDesignPoint(m_window.toPixel(x, y)));
    };
    if (event.type == SDL_MOUSEMOTION) {
        if (m_fingerDown) touch(TouchPhase::Moved, event.motion.x, event.motion.y);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        m_fingerDown = event.type == SDL_MOUSEBUTTONDOWN;
        touch(m_fingerDown ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
    }
}

} // namespace desktop
