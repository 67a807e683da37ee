/*
 * Gathers quads and triangles as vertices in design points and draws them in the order they came.
 * Vertices wait in one list while texture and blending stay the same; a change of either, of the
 * clip or of the program flushes them first. Drawing belongs between beginFrame, which sets the GL
 * state that the rest relies on, and endFrame, which draws what still waits. A generation number,
 * raised when the context is lost, tells live GL names from dead ones.
 */
#include "Platform/Engine/Graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace engine {
namespace {

Image whitePixel() {
    return {1, 1, {{255, 255, 255, 255}}};
}

// Scales the colour by the opacity, as the blending set in beginFrame expects: a channel of 255 at
// opacity 128 gives 128.
std::array<std::uint8_t, 4> premultiplied(Tint tint) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * tint.opacity + 127) / 255); };
    return {scaled(tint.color.r), scaled(tint.color.g), scaled(tint.color.b), tint.opacity};
}

} // namespace

Renderer::Renderer() : m_white(make<Texture>("", whitePixel(), whitePixel, Texture::Packing::InAtlas)) {}

Renderer& Renderer::shared() {
    // Never deleted, so no destructor makes GL calls while the process exits.
    static auto* const renderer = new Renderer;
    return *renderer;
}

// The sizes are stored first because m_program.use() at the end reads the design size back through
// shared().
void Renderer::beginFrame(Size frameSize, Size designSize) {
    m_frameSize = frameSize;
    m_designSize = designSize;
    m_statistics = {};

    glDeleteTextures(static_cast<GLsizei>(m_discarded.size()), m_discarded.data());
    m_discarded.clear();
    m_atlas.trim();

    // The context is the host's, so nothing is assumed of its state.
    glViewport(0, 0, static_cast<GLsizei>(frameSize.width), static_cast<GLsizei>(frameSize.height));
    glDisable(GL_DEPTH_TEST);
    // A scissor left on would confine the clear below to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    // With no buffer bound, the pointers given in submit are read as addresses in memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    for (const unsigned attribute : {ShaderProgram::Position, ShaderProgram::Colour, ShaderProgram::TexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    m_program.use();
}

void Renderer::endFrame() {
    flush();
}

void Renderer::draw(Texture& texture, const Transform& toWorld, const Quad& quad) {
    // At opacity 0 a premultiplied quad adds nothing and hides nothing, so it can be skipped
    // before it splits a batch.
    if (quad.tint.opacity == 0) return;
    const Placement& placement = texture.placement();
    // A background is a batch of its own anyway, and much cheaper without blending.
    const bool covers = texture.packing() == Texture::Packing::Alone && texture.isOpaque() && quad.tint.opacity == 255;
    startBatch(placement.texture, !covers);
    addQuad(placement, toWorld, quad);
}

void Renderer::drawTriangle(Texture& texture, const Transform& toWorld, const std::array<Corner, 3>& corners,
                            Tint tint) {
    const Placement& placement = texture.placement();
    startBatch(placement.texture, true);
    for (const Corner& corner : corners) addCorner(placement, toWorld.apply(corner.position), corner.source, tint);
}

void Renderer::fill(const Transform& toWorld, const Rect& bounds, Tint tint) {
    draw(*m_white, toWorld, {.bounds = bounds, .tint = tint});
}

// Flushes first, so that what was drawn earlier stays underneath and m_vertices holds this quad
// alone.
void Renderer::drawWith(ShaderProgram& program, std::span<const Sampler> samplers, const Transform& toWorld,
                        const Quad& quad) {
    if (quad.tint.opacity == 0) return;
    flush();
    program.use();
    // Backwards, to end on unit 0.
    for (auto unit = static_cast<int>(samplers.size()) - 1; unit >= 0; --unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, samplers[unit].texture->placementAlone().texture);
        glUniform1i(samplers[unit].location, unit);
    }
    addQuad({}, toWorld, quad);
    // Not flush, which would bind the batch's texture over the first sampler's picture.
    submit(true);
    m_program.use();
}

void Renderer::startBatch(unsigned texture, bool blends) {
    if (texture == m_batchTexture && blends == m_batchBlends) return;
    // The waiting vertices must go out before the two fields change, as flush draws with them.
    flush();
    m_batchTexture = texture;
    m_batchBlends = blends;
}

// Maps a fraction of the picture to its place in the texture: with left 0.25 and right 0.5, a
// source x of 0.5 becomes 0.375.
void Renderer::addCorner(const Placement& placement, Point world, Point source, Tint tint) {
    m_vertices.push_back({world, premultiplied(tint), placement.left + (placement.right - placement.left) * source.x,
                          placement.top + (placement.bottom - placement.top) * source.y});
}

// Writes two triangles, six vertices, so that quads and single triangles can share a batch. World
// y runs up but source y runs down, so the bottom corners take last.y.
void Renderer::addQuad(const Placement& placement, const Transform& toWorld, const Quad& quad) {
    const Rect& bounds = quad.bounds;
    const Point first = quad.source.origin;
    const Point last = first + Point(quad.source.size.width, quad.source.size.height);

    addCorner(placement, toWorld.apply(Point(bounds.left(), bounds.top())), first, quad.tint);
    addCorner(placement, toWorld.apply(bounds.origin), {first.x, last.y}, quad.tint);
    addCorner(placement, toWorld.apply(Point(bounds.right(), bounds.top())), {last.x, first.y}, quad.tint);
    const std::size_t count = m_vertices.size();
    // These repeat the top right and the bottom left corner. The count is taken beforehand, so
    // both indices hold while the list grows.
    m_vertices.push_back(m_vertices[count - 1]);
    m_vertices.push_back(m_vertices[count - 2]);
    addCorner(placement, toWorld.apply(Point(bounds.right(), bounds.bottom())), last, quad.tint);
}

void Renderer::flush() {
    if (m_vertices.empty()) return;
    glBindTexture(GL_TEXTURE_2D, m_batchTexture);
    submit(m_batchBlends);
}

// Needs at least one vertex. The pointers lead into m_vertices, which glDrawArrays has read by the
// time it returns, so it may be cleared only afterwards.
void Renderer::submit(bool blends) {
    (blends ? glEnable : glDisable)(GL_BLEND);
    const Vertex& first = m_vertices.front();
    glVertexAttribPointer(ShaderProgram::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(ShaderProgram::Colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.colour);
    glVertexAttribPointer(ShaderProgram::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));

    m_statistics.triangles += static_cast<int>(m_vertices.size() / 3);
    ++m_statistics.batches;
    m_vertices.clear();
}

// What waits was drawn under the former clip, hence the flush. Each clip is stored already cut by
// the one around it, so the top of the stack is all that applyClip needs.
void Renderer::pushClip(const Rect& world) {
    flush();
    m_clips.push_back(world.intersection(m_clips.empty() ? Rect({}, m_designSize) : m_clips.back()));
    applyClip();
}

// Needs a pushClip to undo, as the stack must not be empty.
void Renderer::popClip() {
    flush();
    m_clips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (m_clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& clip = m_clips.back();
    const auto column = [&](float x) {
        return static_cast<GLint>(std::lround(x * m_frameSize.width / m_designSize.width));
    };
    const auto row = [&](float y) {
        return static_cast<GLint>(std::lround(y * m_frameSize.height / m_designSize.height));
    };
    // Edges are rounded, not widths, so that clips that touch share an edge. At 1.5 pixels a
    // point, a clip from 1 to 3 covers columns 2 up to 5, and one starting at 3 begins at 5.
    glEnable(GL_SCISSOR_TEST);
    glScissor(column(clip.left()), row(clip.bottom()), column(clip.right()) - column(clip.left()),
              row(clip.top()) - row(clip.bottom()));
}

Point Renderer::snapToPixel(Point world) const {
    const float across = m_frameSize.width / m_designSize.width;
    const float up = m_frameSize.height / m_designSize.height;
    // At 1.5 pixels a point, x = 3 lies at pixel 4.5, is rounded to 5 and returns as 3.33.
    return {std::round(world.x * across) / across, std::round(world.y * up) / up};
}

void Renderer::contextLost() {
    ++m_contextGeneration;
    m_atlas.forget();
    // These names died with the context; deleting them later could hit new textures given the same
    // numbers.
    m_discarded.clear();
}

void Renderer::discard(const Placement& placement) {
    // A placement from an earlier context is ignored for the same reason.
    if (placement.generation == m_contextGeneration) m_discarded.push_back(placement.texture);
}

} // namespace engine
