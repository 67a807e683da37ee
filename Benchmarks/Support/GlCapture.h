// The triangles that the client hands to OpenGL, taken as they pass, so that a bare program can draw the very same.
// The client draws from arrays in its own memory, with the attributes of the standard vertex shader.
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

struct CapturedVertex {
    float x, y;
    std::uint8_t colour[4];
    float u, v;
};

// Everything drawn between the two calls on this thread, in drawing order.
void startCapture();
std::vector<CapturedVertex> stopCapture();

} // namespace bench
