/*
 * Drives the engine without a device: the constructor sets up the files, freezes the clock and
 * reports a surface, on which the application launches an empty scene. Time then moves through
 * `frame()`, which `wait`, `tap` and `drag` call, while `press`, `moveTo` and `release` send a
 * touch with no time passing. Drawing is apart from this: `screen()` renders on demand and creates
 * its context when there is none.
 */
#include "Tests/Platform/Engine/StageTest.h"

#include "Platform/Engine/Nodes/Scene.h"
#include "Platform/Engine/Services/Files.h"
#include "Tests/Support/Basic/BuildPath.h"

#include <filesystem>

using namespace engine;

namespace {

constexpr int kFrameWidth = 1136;
constexpr int kFrameHeight = 640;
constexpr int kPixelsPerPoint = 2;
constexpr double kFrameSeconds = 0.02;

// StageTest takes the running scene as soon as the surface is reported, so `onLaunch` has to have
// set one by then.
class EmptyApplication : public Application {
    bool onLaunch() override {
        Director::shared().setContentScale(kPixelsPerPoint);
        Director::shared().setDesignSize({kFrameWidth / kPixelsPerPoint, kFrameHeight / kPixelsPerPoint});
        Director::shared().runScene(Scene::create());
        return true;
    }
    void onEnterBackground() override { Director::shared().stopAnimation(); }
    void onEnterForeground() override { Director::shared().startAnimation(); }
};

void createSurface() {
    Director::shared().surfaceCreated(kFrameWidth, kFrameHeight, [] { return std::make_unique<EmptyApplication>(); });
}

} // namespace

// GoogleTest finds this through the namespace of its argument and prints the numbers instead of
// raw bytes.
void engine::PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", color.r, color.g, color.b);
}

void engine::PrintTo(const Point& point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

StageTest::StageTest() {
    // The link makes the built fonts appear, uncopied, in the folder that serves as asset root.
    std::filesystem::create_directory_symlink(buildPath("assets/fonts"), folder.pathOf("fonts"));
    Files::shared().setAssetRoot(folder.path());
    Files::shared().setWritablePath(folder.path());
    Clock::freeze();
    createSurface();
    scene = Director::shared().runningScene();
    frame();
}

StageTest::~StageTest() {
    Director::shared().shutDown();
}

void StageTest::frame() {
    Clock::advance(fromSeconds(kFrameSeconds));
    Director::shared().update();
}

void StageTest::wait(double seconds) {
    // Rounds, so that a quotient a hair below 10 still gives 10 frames; less than half a frame
    // gives none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) frame();
}

void StageTest::press(Point location) {
    Director::shared().touch(TouchPhase::Began, location);
}

void StageTest::moveTo(Point location) {
    Director::shared().touch(TouchPhase::Moved, location);
}

void StageTest::release(Point location) {
    Director::shared().touch(TouchPhase::Ended, location);
}

void StageTest::tap(Point location) {
    press(location);
    frame();
    release(location);
    frame();
}

// The last move and the release share one moment, so the finger leaves at full speed: 100 points
// in ten frames of 20 ms are 500 points a second.
void StageTest::drag(Point from, Point to) {
    constexpr int kSteps = 10;
    press(from);
    for (int step = 1; step <= kSteps; ++step) {
        frame();
        moveTo(from + (to - from) * (static_cast<float>(step) / kSteps));
    }
    release(to);
    frame();
}

std::string StageTest::picture(const std::string& name, Size size, Color color) {
    return picture(name, size, [&](Point) { return Image::Pixel{color.r, color.g, color.b, 255}; });
}

std::string StageTest::picture(const std::string& name, Size size, const std::function<Image::Pixel(Point)>& paint) {
    Image image{static_cast<int>(size.width * kPixelsPerPoint), static_cast<int>(size.height * kPixelsPerPoint)};
    for (int y = 0; y < image.height; ++y) {
        // A size of 60x20 points gives 120x40 pixels, and pixel 9 is painted as point 4.5.
        for (int x = 0; x < image.width; ++x) image.pixels.push_back(paint(Point(x, y) * (1.f / kPixelsPerPoint)));
    }
    EXPECT_TRUE(image.savePng(folder.pathOf(name)));
    return name;
}

Image StageTest::screen() {
    if (!m_context) m_context = std::make_unique<OffscreenContext>(kFrameWidth, kFrameHeight);
    EXPECT_TRUE(m_context->isReady());
    Director::shared().render();
    return Director::shared().readFrame();
}

Color StageTest::pixel(Point location) {
    const Point at = location * kPixelsPerPoint;
    // Points count up from the bottom and rows down from the top: (100, 100) is column 200, row
    // 639 - 200 = 439. The location has to stay below 568 and 320.
    const Image::Pixel found = screen().at(static_cast<int>(at.x), kFrameHeight - 1 - static_cast<int>(at.y));
    return {found[0], found[1], found[2]};
}

// `scene` is not fetched again, so it has to outlive the loss; the next `screen()` makes the new
// context.
void StageTest::loseContext() {
    m_context.reset();
    createSurface();
}
