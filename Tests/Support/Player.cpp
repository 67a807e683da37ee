/*
 * Acts on the client as a person would: finds labels and pictures by what they show, sends touches
 * and keys to the engine, and lets frames pass so that the effect can be seen. Every frame goes
 * through runFrame, the one place here that moves the game's clock. Each search asks the director
 * for a new description of the frame, so nothing found earlier is reused. Complaints carry the
 * caller's file and line and a list of what is on screen. Pixels are drawn only for colours, shots
 * and callers of pixels().
 */
#include "Tests/Support/Player.h"

#include "Platform/Engine/Director.h"
#include "Platform/Engine/Input/Keyboard.h"
#include "Platform/Engine/Input/Keypad.h"
#include "Tests/Support/Basic/OffscreenContext.h"
#include "Tests/Support/OtherThreads.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

using engine::Appearance;
using engine::Duration;
using engine::Point;
using engine::TouchPhase;

namespace {

using namespace std::chrono_literals;

constexpr Duration kFrameTime = 16667us;
constexpr int kSlideSteps = 10;
constexpr int kRestFrames = 12;
// What runs on real timers, such as the first heartbeat, gets this long once the game's time is up.
constexpr auto kRealGrace = 3s;

engine::Director& director() {
    return engine::Director::shared();
}

template <class Test>
std::vector<Appearance> onScreen(Test matches) {
    std::vector<Appearance> shown = director().describeFrame();
    // What is fully transparent counts as absent, for searches and for the list in a complaint
    // alike. The order of the description is kept, which find() relies on when it takes the last
    // match.
    std::erase_if(shown, [&](const Appearance& item) { return item.opacity == 0 || !matches(item); });
    return shown;
}

bool isText(const Appearance& item) {
    return item.kind == Appearance::Kind::Text;
}

std::vector<Appearance> labelsSaying(std::string_view text) {
    return onScreen([text](const Appearance& item) { return isText(item) && item.content == text; });
}

std::vector<Appearance> labelsContaining(std::string_view text) {
    return onScreen([text](const Appearance& item) { return isText(item) && item.content.find(text) != text.npos; });
}

std::vector<Appearance> picturesNamed(std::string_view name) {
    // The slash keeps a name from matching the tail of a longer one: "close.png" finds
    // "ui/close.png" but not "ui/enclose.png".
    const std::string ending = fmt::format("/{}", name);
    return onScreen([&](const Appearance& item) {
        return !isText(item) && (item.content == name || item.content.ends_with(ending));
    });
}

} // namespace

Player::Player(std::function<void()> exchange) : m_exchange(std::move(exchange)) {}

Player::~Player() = default;

void Player::tap(Point point) {
    director().touch(TouchPhase::Began, m_finger = point);
    // A frame without time, so that a moving button is still under the finger when it lifts.
    runFrame(Duration::zero());
    release();
}

void Player::tap(const engine::Node* node, Caller caller) {
    if (!node || !node->isRunning()) return fail(caller, "The node to tap is not on stage.");
    tap(node->worldBoundingBox().centre());
}

void Player::tap(std::string_view name, Caller caller) {
    if (waitFor(name, kPatience, caller)) tap(find(name));
}

void Player::tapBeside(std::string_view name, std::string_view neighbour, Caller caller) {
    if (!waitFor(neighbour, kPatience, caller) || !waitFor(name, kPatience, caller)) return;
    // No frame runs between the successful wait for the name and the search below, so the list has
    // at least one entry, as min requires. Of several matches, such as the same button in every
    // row, the one whose centre is nearest to the neighbour's wins, and the first of equals.
    const Point beside = find(neighbour, caller).bounds.centre();
    tap(std::ranges::min(findAll(name), {},
                         [beside](const Appearance& item) { return (item.bounds.centre() - beside).length(); }));
}

void Player::drag(Point from, Point to) {
    slide(from, to);
    // The finger stays on the spot for 12 frames, about 0.2 s, so it is at rest when it lifts. A
    // flick leaves this out and lifts right after the last move.
    for (int i = 0; i < kRestFrames; ++i) moveTo(to);
    release();
}

void Player::flick(Point from, Point to) {
    slide(from, to);
    release();
}

void Player::slide(Point from, Point to) {
    press(from);
    for (int step = 1; step <= kSlideSteps; ++step) {
        // From x = 100 to x = 200 the finger moves to 110, 120 and so on, and the tenth step lands
        // on the end point.
        moveTo(from + (to - from) * (static_cast<float>(step) / kSlideSteps));
    }
}

void Player::press(Point point) {
    director().touch(TouchPhase::Began, m_finger = point);
    waitFrames();
}

void Player::moveTo(Point point) {
    director().touch(TouchPhase::Moved, m_finger = point);
    waitFrames();
}

void Player::release() {
    director().touch(TouchPhase::Ended, m_finger);
    waitFrames();
}

void Player::type(std::string_view text, Caller caller) {
    if (!engine::Keyboard::shared().isOpen()) return fail(caller, "Cannot type: no field has the focus.");
    engine::Keyboard::shared().type(text);
    waitFrames();
}

void Player::pressEnter() {
    engine::Keyboard::shared().type("\n");
    waitFrames();
}

void Player::pressBackspace(int times) {
    // All the deletions fall into one frame.
    for (int i = 0; i < times; ++i) engine::Keyboard::shared().backspace();
    waitFrames();
}

void Player::pressBack() {
    engine::Keypad::shared().pressBack();
    waitFrames();
}

void Player::goToBackground() {
    director().enterBackground();
    waitFrames();
}

void Player::returnToForeground() {
    director().enterForeground();
    waitFrames();
}

// The clock moves first, so that the update sees the new time. When the director is not animating,
// the update is left out, but time still passes and the exchange still runs.
void Player::runFrame(Duration elapsed) {
    engine::Clock::advance(elapsed);
    if (director().isAnimating()) director().update();
    // After the frame and not before it, so that a test finds what the frame sent already at its destination.
    m_exchange();
    waitForOtherThreads();
}

void Player::waitFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame(kFrameTime);
}

void Player::wait(double seconds) {
    waitForOtherThreads();
    // The last frame is cut short so that the sum is exact: 50000 µs pass as frames of 16667,
    // 16667 and 16666 µs.
    for (Duration left = engine::fromSeconds(seconds); left > Duration::zero(); left -= kFrameTime) {
        runFrame(std::min(left, kFrameTime));
    }
}

// Looks before each frame, so a condition that already holds costs no game time. Once the game's
// time is used up, the condition gets a few more real seconds, in which frames run without moving
// the clock.
bool Player::runUntil(const std::function<bool()>& condition, double seconds) {
    waitForOtherThreads();
    for (Duration left = engine::fromSeconds(seconds); left > Duration::zero(); left -= kFrameTime) {
        if (condition()) return true;
        runFrame(kFrameTime);
    }
    const auto deadline = std::chrono::steady_clock::now() + kRealGrace;
    // The condition is tested before the deadline, so it gets a last look even if the sleep or the
    // frame overran.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
        runFrame(Duration::zero());
    }
    return true;
}

bool Player::waitUntil(const std::function<bool()>& condition, double seconds, Caller caller) {
    if (runUntil(condition, seconds)) return true;
    fail(caller, fmt::format("The condition was not met within {} s.", seconds));
    return false;
}

bool Player::waitFor(std::string_view name, double seconds, Caller caller) {
    if (runUntil([&] { return !findAll(name).empty(); }, seconds)) return true;
    fail(caller, fmt::format("\"{}\" did not appear within {} s.", name, seconds));
    return false;
}

bool Player::waitUntilGone(std::string_view name, double seconds, Caller caller) {
    if (runUntil([&] { return findAll(name).empty(); }, seconds)) return true;
    fail(caller, fmt::format("\"{}\" is still there after {} s.", name, seconds));
    return false;
}

testing::AssertionResult Player::sees(std::string_view text) const {
    return verdict(!labelsContaining(text).empty(), text);
}

testing::AssertionResult Player::seesExactly(std::string_view text) const {
    return verdict(!labelsSaying(text).empty(), text);
}

testing::AssertionResult Player::seesPicture(std::string_view name) const {
    return verdict(!picturesNamed(name).empty(), name);
}

testing::AssertionResult Player::verdict(bool found, std::string_view wanted) const {
    return testing::AssertionResult(found)
           << fmt::format("\"{}\" is {}on screen. There is:\n{}", wanted, found ? "" : "not ", describeScreen());
}

void Player::fail(Caller caller, const std::string& complaint) const {
    // This marks the test as failed but does not end it, so callers have to return by themselves
    // or go on with an empty result.
    ADD_FAILURE_AT(caller.file, caller.line) << complaint << " On screen:\n" << describeScreen();
}

Appearance Player::find(std::string_view name, Caller caller) const {
    const std::vector<Appearance> found = findAll(name);
    if (!found.empty()) return found.back();
    fail(caller, fmt::format("There is no \"{}\".", name));
    return {};
}

std::vector<Appearance> Player::findAll(std::string_view name) const {
    // A name that ends in ".png" is looked for among pictures only. For any other name, exact
    // labels come first: with "Play" and "Player 1" on screen, "Play" finds just the first, and
    // "Player" finds the second because no label says exactly that.
    if (name.ends_with(".png")) return picturesNamed(name);
    std::vector<Appearance> exact = labelsSaying(name);
    return exact.empty() ? labelsContaining(name) : exact;
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> texts;
    for (const Appearance& label : onScreen(isText)) texts.push_back(label.content);
    return texts;
}

std::string Player::describeScreen() const {
    std::string lines;
    for (const Appearance& item : onScreen([](const Appearance&) { return true; })) {
        const Point centre = item.bounds.centre();
        const char* const quote = isText(item) ? "\"" : "";
        lines += fmt::format("  ({:3.0f}, {:3.0f}) {:3.0f} x {:<3.0f} {}{}{}\n", centre.x, centre.y,
                             item.bounds.size.width, item.bounds.size.height, quote, item.content, quote);
    }
    return lines.empty() ? "  nothing\n" : lines;
}

engine::Image Player::pixels() {
    // Made at the first need and then kept, so a test that looks at no pixels does without OpenGL.
    if (!m_context) m_context = std::make_unique<OffscreenContext>(kFrameWidth, kFrameHeight);
    EXPECT_TRUE(m_context->isReady()) << "There is no OpenGL ES 2 to draw with.";
    director().render();
    return director().readFrame();
}

engine::Color Player::colorAt(Point point) {
    const engine::Image frame = pixels();
    const engine::Size design = director().winSize();
    // A point on the right or upper edge would give an index one past the last pixel, so both are
    // clamped.
    const int x = std::clamp(static_cast<int>(point.x / design.width * kFrameWidth), 0, kFrameWidth - 1);
    const int y = std::clamp(static_cast<int>(point.y / design.height * kFrameHeight), 0, kFrameHeight - 1);
    // The design's y grows upwards while the rows of the image are counted from the top, hence the
    // flip.
    const engine::Image::Pixel& pixel = frame.at(x, kFrameHeight - 1 - y);
    return {pixel[0], pixel[1], pixel[2]};
}

void Player::shot(const std::string& name) {
    const char* const folder = std::getenv("TARROW_SHOTS");
    // Without a folder, or with an empty one, nothing is drawn, so calls to shot can stay in a
    // test.
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(pixels().savePng(fmt::format("{}/{}.png", folder, name))) << "Cannot write into " << folder;
}
