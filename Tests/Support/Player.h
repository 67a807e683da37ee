// The person in front of the screen: acts through the real input path and says what is to be seen.
//
// Time passes only here, in frames of 1/60 s, and between frames all traffic on sockets and with the web server
// comes to rest. A reply therefore takes the same few frames on any machine, and no time-out fires by accident.
// Every action ends with one frame. Nothing is drawn unless pixels are asked for.
//
// A `name` is a picture if it ends in ".png" (its folder may be left out), and otherwise a text: the labels that say
// exactly that or, failing those, the labels that contain it. What is hidden, clipped away or fully transparent is not
// seen; what merely lies under a popup is.
#pragma once

#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Nodes/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class OffscreenContext;

// Makes a failure point at the line of the test.
struct Caller {
    Caller(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}
    const char* file;
    int line;
};

class Player {
public:
    static constexpr int kFrameWidth = 1136;
    static constexpr int kFrameHeight = 640;
    static constexpr double kPatience = 10;

    // `exchange` moves the bytes of the servers that run on the test's own thread.
    explicit Player(std::function<void()> exchange);
    ~Player();

    // The finger, in design points

    void tap(engine::Point point);
    void tap(const engine::Appearance& shown) { tap(shown.bounds.centre()); }
    void tap(const engine::Node* node, Caller caller = {});
    // The topmost of that name; waits for it if it is not there yet.
    void tap(std::string_view name, Caller caller = {});
    // Of several with that name, the nearest to `neighbour`: `tapBeside("bn_Add.png", "Ravi")`.
    void tapBeside(std::string_view name, std::string_view neighbour, Caller caller = {});
    // Rests before it lifts, so that a list stays where it was put.
    void drag(engine::Point from, engine::Point to);
    // Lifts in mid-movement.
    void flick(engine::Point from, engine::Point to);
    void press(engine::Point point);
    void moveTo(engine::Point point);
    void release();

    // Keys and the home button

    void type(std::string_view text, Caller caller = {});
    void pressEnter();
    void pressBackspace(int times = 1);
    void pressBack();
    void goToBackground();
    void returnToForeground();

    // Time, in seconds of the game's clock

    void waitFrames(int count = 1);
    void wait(double seconds);
    // These fail the test, and return false, when the time runs out.
    bool waitUntil(const std::function<bool()>& condition, double seconds = kPatience, Caller caller = {});
    bool waitFor(std::string_view name, double seconds = kPatience, Caller caller = {});
    bool waitUntilGone(std::string_view name, double seconds = kPatience, Caller caller = {});

    // The eyes. For EXPECT_TRUE and EXPECT_FALSE, which then list what is on screen.

    // A label that contains the text.
    testing::AssertionResult sees(std::string_view text) const;
    testing::AssertionResult seesExactly(std::string_view text) const;
    testing::AssertionResult seesPicture(std::string_view name) const;
    // The topmost of that name, with its bounds, colour and opacity. Without one the test fails.
    engine::Appearance find(std::string_view name, Caller caller = {}) const;
    // These two are in drawing order.
    std::vector<engine::Appearance> findAll(std::string_view name) const;
    std::vector<std::string> texts() const;
    // One line for each label and picture.
    std::string describeScreen() const;

    engine::Image pixels();
    engine::Color colorAt(engine::Point point);
    // Saves the frame as <name>.png in the folder that TARROW_SHOTS names; does nothing without that variable.
    void shot(const std::string& name);

private:
    void runFrame(engine::Duration elapsed);
    void slide(engine::Point from, engine::Point to);
    bool runUntil(const std::function<bool()>& condition, double seconds);
    testing::AssertionResult verdict(bool found, std::string_view wanted) const;
    void fail(Caller caller, const std::string& complaint) const;

    std::function<void()> m_exchange;
    std::unique_ptr<OffscreenContext> m_context;
    engine::Point m_finger;
};
