// Collects a frame's triangles and hands them to OpenGL ES 2 in as few batches as it can.
#pragma once

#include "Platform/Engine/Core/Geometry.h"
#include "Platform/Engine/Graphics/ShaderProgram.h"
#include "Platform/Engine/Graphics/Texture.h"

#include <span>
#include <vector>

namespace engine {

struct Tint {
    Color color;
    std::uint8_t opacity = 255;
};

struct Quad {
    // In the node's own space.
    Rect bounds;
    // The part of the picture, as fractions of it from its top left; a negative width or height mirrors it.
    Rect source{0, 0, 1, 1};
    Tint tint;
};

class Renderer {
public:
    struct Corner {
        Point position;
        Point source;
    };
    struct Sampler {
        int location;
        Texture* texture;
    };
    struct Statistics {
        int triangles = 0;
        int batches = 0;
    };

    static Renderer& shared();

    void beginFrame(Size frameSize, Size designSize);
    void endFrame();

    void draw(Texture& texture, const Transform& toWorld, const Quad& quad);
    void drawTriangle(Texture& texture, const Transform& toWorld, const std::array<Corner, 3>& corners, Tint tint);
    void fill(const Transform& toWorld, const Rect& bounds, Tint tint);
    // Binds the samplers' pictures to texture units 0, 1, ... and draws the quad with the program.
    void drawWith(ShaderProgram& program, std::span<const Sampler> samplers, const Transform& toWorld,
                  const Quad& quad);

    // Clips, within the clip already set, to a rectangle in design points.
    void pushClip(const Rect& world);
    void popClip();

    // The nearest point that lies on the frame's pixel grid; text drawn from there stays crisp.
    Point snapToPixel(Point world) const;
    Size designSize() const { return m_designSize; }
    const Statistics& lastFrame() const { return m_statistics; }

    // Everything made in the old context is made again when next used.
    void contextLost();
    int contextGeneration() const { return m_contextGeneration; }
    Atlas& atlas() { return m_atlas; }
    // Deletes a GL texture at the start of the next frame, when the context is sure to be current.
    void discard(const Placement& placement);

private:
    struct Vertex {
        Point position;
        std::array<std::uint8_t, 4> colour;
        float u, v;
    };

    Renderer();
    void startBatch(unsigned texture, bool blends);
    void addCorner(const Placement& placement, Point world, Point source, Tint tint);
    void addQuad(const Placement& placement, const Transform& toWorld, const Quad& quad);
    void flush();
    void submit(bool blends);
    void applyClip();

    ShaderProgram m_program{kPictureFragmentShader};
    Atlas m_atlas;
    Ref<Texture> m_white;
    std::vector<Vertex> m_vertices;
    std::vector<Rect> m_clips;
    std::vector<unsigned> m_discarded;
    unsigned m_batchTexture = 0;
    bool m_batchBlends = true;
    Size m_frameSize;
    Size m_designSize;
    int m_contextGeneration = 1;
    Statistics m_statistics;
};

} // namespace engine
