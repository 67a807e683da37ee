/*
 * Turns the host's calls into engine work on one shared object. A frame runs posted functions,
 * then the scheduler, then drains the pool, and only then draws the scene with the overlay on top.
 * Scene and overlay are held by Ref. `post` is the one way in that takes a lock.
 */
#include "Platform/Engine/Director.h"

#include "Platform/Engine/Graphics/Face.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Graphics/TextureCache.h"
#include "Platform/Engine/Input/TouchDispatcher.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr std::chrono::seconds kPurgeInterval{5};

} // namespace

Director& Director::shared() {
    static auto* const director = new Director;
    return *director;
}

// The size is set first, so that `onLaunch` can already read it. An `onLaunch` that returns false
// only marks the end; the application itself lives on until `shutDown`.
void Director::surfaceCreated(int width, int height, const std::function<std::unique_ptr<Application>()>& create) {
    setFrameSize(width, height);
    if (m_application) {
        Renderer::shared().contextLost();
        NotificationCenter::shared().post(kContextRestoredNotification);
        return;
    }
    m_application = create();
    if (!m_application->onLaunch()) end();
}

void Director::setFrameSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    m_frameSize = {width, height};
    // The first valid size also becomes the design size, unless the application has set one; later
    // sizes leave it alone.
    if (m_designSize == Size()) m_designSize = m_frameSize;
}

void Director::drawFrame() {
    if (!m_animating) return;
    update();
    render();
}

void Director::update() {
    if (!m_animating) return;
    const Duration now = Clock::now();
    // The first update has no time before it and so counts zero.
    const Duration elapsed = std::max(now - m_lastUpdate.value_or(now), Duration::zero());
    m_lastUpdate = now;

    // The glyph budget is renewed before anything can ask for text. Actions and timers that posted
    // functions start are stepped in this same update. The drain comes last, so that new objects
    // outlive the callbacks that made them.
    Face::startFrame();
    runPosted();
    Scheduler::shared().update(elapsed);
    AutoreleasePool::drain();

    m_sincePurge += elapsed;
    if (m_sincePurge >= kPurgeInterval) {
        m_sincePurge = {};
        TextureCache::shared().purgeUnused();
    }
}

void Director::render() {
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(m_frameSize, m_designSize);
    for (Node* root : {m_scene.get(), m_overlay.get()}) {
        if (root) root->visit(renderer, {});
    }
    renderer.endFrame();
}

void Director::touch(TouchPhase phase, Point location) {
    if (m_inBackground) return;
    TouchDispatcher& dispatcher = TouchDispatcher::shared();
    switch (phase) {
    case TouchPhase::Began: dispatcher.began(location); break;
    case TouchPhase::Moved: dispatcher.moved(location); break;
    case TouchPhase::Ended: dispatcher.ended(location); break;
    case TouchPhase::Cancelled: dispatcher.cancelled(); break;
    }
}

Point Director::toDesignPoint(Point pixel) const {
    if (m_frameSize == Size()) return pixel;
    // Design points count upwards from the bottom. With a frame of 1080 x 1920 and a design of 540
    // x 960, pixel (270, 480) becomes (135, 720).
    return {pixel.x * m_designSize.width / m_frameSize.width,
            (m_frameSize.height - pixel.y) * m_designSize.height / m_frameSize.height};
}

void Director::enterBackground() {
    if (std::exchange(m_inBackground, true)) return;
    // Straight to the dispatcher, since `touch` now drops everything, even the end of a touch
    // under way.
    TouchDispatcher::shared().cancelled();
    if (m_application) m_application->onEnterBackground();
}

void Director::enterForeground() {
    if (std::exchange(m_inBackground, false) && m_application) m_application->onEnterForeground();
}

void Director::shutDown() {
    TouchDispatcher::shared().cancelled();
    if (m_overlay) m_overlay->removeAllChildren();
    runScene(nullptr);
    m_application.reset();
    AutoreleasePool::drain();
    m_ended = true;
}

std::vector<Appearance> Director::describeFrame() const {
    std::vector<Appearance> list;
    for (const Node* root : {m_scene.get(), m_overlay.get()}) {
        if (root) root->describeTree(list, {}, {{}, m_designSize});
    }
    return list;
}

Image Director::readFrame() const {
    Image image{static_cast<int>(m_frameSize.width), static_cast<int>(m_frameSize.height)};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    const auto row = [&](int y) { return image.pixels.begin() + y * image.width; };
    // GL returns the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3; row 2
    // stays.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

void Director::runScene(Node* scene) {
    if (const Ref<Node> old = std::exchange(m_scene, scene)) {
        // The old scene may be the caller, so the pool holds it until the next drain. `m_scene`
        // already names the new one while the old one leaves.
        AutoreleasePool::keep(old);
        old->leaveStage();
        old->cleanUp();
    }
    if (scene) scene->enterStage();
}

Node& Director::overlay() {
    if (!m_overlay) {
        m_overlay = Node::create();
        m_overlay->enterStage();
    }
    return *m_overlay;
}

void Director::stopAnimation() {
    m_animating = false;
}

void Director::startAnimation() {
    // Only a real restart resets the time; otherwise a call while running would lose the time
    // since the last update.
    if (!std::exchange(m_animating, true)) m_lastUpdate = Clock::now();
}

void Director::post(std::function<void()> function) {
    const std::scoped_lock lock(m_postedMutex);
    m_posted.push_back(std::move(function));
}

void Director::runPosted() {
    std::vector<std::function<void()>> functions;
    {
        const std::scoped_lock lock(m_postedMutex);
        // Run outside the lock, so that a function may itself call `post`; what it posts waits for
        // the next frame.
        functions.swap(m_posted);
    }
    for (const auto& function : functions) function();
}

} // namespace engine
