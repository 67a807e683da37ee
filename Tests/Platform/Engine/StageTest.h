// The engine alone: an empty scene of 568x320 points on a 1136x640 frame, a finger, and a clock that the test drives.
#pragma once

#include "Platform/Engine/Engine.h"
#include "Tests/Support/Basic/OffscreenContext.h"
#include "Tests/Support/Basic/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <ostream>

namespace engine {
void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
} // namespace engine

class StageTest : public testing::Test {
protected:
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kGreen{0, 255, 0};
    static constexpr engine::Color kBlue{0, 0, 255};

    StageTest();
    ~StageTest() override;

    // Frames of 20 ms.
    static void frame();
    static void wait(double seconds);

    static void press(engine::Point location);
    static void moveTo(engine::Point location);
    static void release(engine::Point location);
    // These two run frames as a real finger would.
    static void tap(engine::Point location);
    static void drag(engine::Point from, engine::Point to);

    // Writes a picture that sprites find under `name`, and returns the name. `paint` takes points from the top left.
    std::string picture(const std::string& name, engine::Size size, engine::Color color);
    std::string picture(const std::string& name, engine::Size size,
                        const std::function<engine::Image::Pixel(engine::Point)>& paint);

    // Draws the frame and reads it back.
    engine::Image screen();
    engine::Color pixel(engine::Point location);
    void loseContext();

    TemporaryFolder folder;
    engine::Node* scene = nullptr;

private:
    std::unique_ptr<OffscreenContext> m_context;
};
