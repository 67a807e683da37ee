// The finger on the screen, in design points.
#pragma once

#include "Platform/Engine/Core/Geometry.h"

namespace engine {

struct Touch {
    Point location;
    Point previous;
    Point start;
};

} // namespace engine
