/*
 * Holds a picture's pixels until the GPU first needs them, then gives them up and relies on the
 * source for later copies. Each placement is compared with the current generation when asked for
 * and filled again if they differ, so ask at every draw instead of keeping the result.
 */
#include "Platform/Engine/Graphics/Texture.h"

#include "Platform/Engine/Director.h"
#include "Platform/Engine/Graphics/Renderer.h"

namespace engine {

Texture::Texture(std::string name, Image image, Source source, Packing packing)
    : m_name(std::move(name)),
      m_size(image.width / Director::shared().contentScale(), image.height / Director::shared().contentScale()),
      m_source(std::move(source)), m_packing(Atlas::suits(image) ? packing : Packing::Alone),
      m_opaque(image.isOpaque()) {
    // Moved here and not in the initialisers: m_image is declared before m_packing and m_opaque,
    // whose initialisers still read the image.
    m_image = std::move(image);
}

Texture::~Texture() {
    if (m_alone.generation != 0) Renderer::shared().discard(m_alone);
}

const Placement& Texture::placement() {
    if (m_packing == Packing::Alone) return placementAlone();
    Atlas& atlas = Renderer::shared().atlas();
    if (m_inAtlas.generation != atlas.generation()) m_inAtlas = atlas.add(takeImage());
    return m_inAtlas;
}

const Placement& Texture::placementAlone() {
    const int generation = Renderer::shared().contextGeneration();
    if (m_alone.generation != generation) m_alone = {.texture = Atlas::upload(takeImage()), .generation = generation};
    return m_alone;
}

std::optional<Image> Texture::image() const {
    if (m_image) return m_image;
    return m_source ? m_source() : std::nullopt;
}

Image Texture::takeImage() {
    // The kept pixels go out once; a picture placed both ways asks the source for the second.
    std::optional<Image> image = m_image ? std::exchange(m_image, std::nullopt) : m_source();
    // A file that has gone, or has been swapped for one that does not fit, leaves a gap.
    if (!image || (m_packing == Packing::InAtlas && !Atlas::suits(*image))) return {1, 1, {{0, 0, 0, 0}}};
    return std::move(*image);
}

} // namespace engine
