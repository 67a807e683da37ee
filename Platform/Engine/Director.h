// Owns the running scene and turns the host's frames, touches and lifecycle events into the engine's.
// It draws into whatever GL context is current, and makes no GL call outside `render` and `readFrame`.
#pragma once

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Core/Clock.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Nodes/Node.h"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Director {
public:
    static Director& shared();

    // For the host, on the GL thread.

    // The first call creates and launches the application; a later one means that the GL context was lost and replaced.
    void surfaceCreated(int width, int height, const std::function<std::unique_ptr<Application>()>& create);
    void setFrameSize(int width, int height);
    // `update`, then `render`. Does nothing while the animation is stopped.
    void drawFrame();
    // A frame without its drawing: posted functions, actions, timers, then the pool is drained.
    void update();
    void render();
    // One finger, in design points. Keys and typing go to Keypad and Keyboard.
    void touch(TouchPhase phase, Point location);
    // From frame pixels, counted from the top left.
    Point toDesignPoint(Point pixel) const;
    void enterBackground();
    void enterForeground();
    bool hasEnded() const { return m_ended; }
    // Takes the scene off stage and destroys the application, for a host that is about to exit.
    void shutDown();
    // The visible labels and pictures, in drawing order.
    std::vector<Appearance> describeFrame() const;
    // What `render` has drawn, top row first.
    Image readFrame() const;

    // For the application.

    // The design area is stretched over the whole frame.
    void setDesignSize(Size size) { m_designSize = size; }
    Size winSize() const { return m_designSize; }
    Size frameSize() const { return m_frameSize; }
    // Picture pixels to a design point.
    void setContentScale(float scale) { m_contentScale = scale; }
    float contentScale() const { return m_contentScale; }
    // Puts the scene on stage at once, in place of the one before.
    void runScene(Node* scene);
    Node* runningScene() const { return m_scene; }
    // Covers the scene: the native message box lives here.
    Node& overlay();
    void stopAnimation();
    // The time spent stopped is not made up for.
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    // Asks the host to close the application.
    void end() { m_ended = true; }

    // From any thread: runs the function on the GL thread at the start of the next frame.
    void post(std::function<void()> function);

private:
    void runPosted();

    std::unique_ptr<Application> m_application;
    Ref<Node> m_scene;
    Ref<Node> m_overlay;
    Size m_frameSize;
    Size m_designSize;
    float m_contentScale = 1;
    std::optional<Duration> m_lastUpdate;
    Duration m_sincePurge{};
    bool m_animating = true;
    bool m_inBackground = false;
    bool m_ended = false;

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

} // namespace engine
