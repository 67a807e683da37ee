// The resolutions that layouts are written for, the one in use, and the rule that places its values in the window.
#pragma once

#include "Platform/Engine/Core/Geometry.h"

#include <array>
#include <string_view>

struct tagResource {
    std::string_view name;
    engine::Size size;       // of the frame, in pixels
    engine::Size designSize; // the space in which the row's layout values are written
    std::string_view dir;    // of the row's pictures
};

inline constexpr int kResolutionCount = 5;
inline constexpr std::array<tagResource, kResolutionCount> resourceRows{{
    {"kResourceType480x320x1", {480, 320}, {480, 320}, "x1"},
    {"kResourceType800x480x1", {800, 480}, {800, 480}, "x2"},
    {"kResourceType854x480x1", {854, 480}, {854, 480}, "x2"},
    {"kResourceType960x640x2", {960, 640}, {480, 320}, "x3"},
    {"kResourceType1136x640x2", {1136, 640}, {568, 320}, "x3"},
}};

// The 568x320 row, which the launch chooses on every device.
inline constexpr int kMainRow = 4;

// Both are set once, by the launch.
extern int resType;
extern engine::Size winSize;

constexpr engine::Point rescaled(engine::Point point, engine::Size from, engine::Size to) {
    return {point.x * to.width / from.width, point.y * to.height / from.height};
}

constexpr engine::Size rescaled(engine::Size size, engine::Size from, engine::Size to) {
    return {size.width * to.width / from.width, size.height * to.height / from.height};
}

// From the design units of the row in use to window points.
engine::Point toWindow(engine::Point position);
engine::Size toWindow(engine::Size size);
