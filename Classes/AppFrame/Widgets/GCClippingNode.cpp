#include "Classes/AppFrame/Widgets/GCClippingNode.h"

#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Graphics/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

using namespace engine;

namespace {

// The picture at (u, v), from 0 to 1 over it, filtered as the GPU does.
Image::Pixel sample(const Image& image, float u, float v) {
    const float x = std::clamp(u * static_cast<float>(image.width) - 0.5f, 0.0f, image.width - 1.0f);
    const float y = std::clamp(v * static_cast<float>(image.height) - 0.5f, 0.0f, image.height - 1.0f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, image.width - 1);
    const int bottom = std::min(top + 1, image.height - 1);
    const float across = x - static_cast<float>(left);
    const float down = y - static_cast<float>(top);

    Image::Pixel mixed{};
    for (std::size_t channel = 0; channel < mixed.size(); ++channel) {
        const float upper = image.at(left, top)[channel] * (1 - across) + image.at(right, top)[channel] * across;
        const float lower = image.at(left, bottom)[channel] * (1 - across) + image.at(right, bottom)[channel] * across;
        mixed[channel] = static_cast<std::uint8_t>(std::lround(upper * (1 - down) + lower * down));
    }
    return mixed;
}

// Both are stretched over the larger of their sizes, and the picture keeps only what the mask covers. The pixels are
// premultiplied, so every channel goes down with the mask's alpha.
std::optional<Image> maskedImage(const Texture& picture, const Texture& mask) {
    const std::optional<Image> shown = picture.image();
    const std::optional<Image> cut = mask.image();
    if (!shown || !cut || shown->pixels.empty() || cut->pixels.empty()) return std::nullopt;

    Image masked{std::max(shown->width, cut->width), std::max(shown->height, cut->height)};
    masked.pixels.reserve(static_cast<std::size_t>(masked.width) * masked.height);
    for (int y = 0; y < masked.height; ++y) {
        for (int x = 0; x < masked.width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(masked.width);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(masked.height);
            Image::Pixel pixel = sample(*shown, u, v);
            const int cover = sample(*cut, u, v)[3];
            for (std::uint8_t& channel : pixel) channel = static_cast<std::uint8_t>((channel * cover + 127) / 255);
            masked.pixels.push_back(pixel);
        }
    }
    return masked;
}

// Into a picture that joins the others in the atlas.
Ref<Texture> masking(const Ref<Texture>& picture, const Ref<Texture>& mask) {
    std::optional<Image> masked = maskedImage(*picture, *mask);
    if (!masked) return nullptr;
    return make<Texture>(
        picture->name(), std::move(*masked), [picture, mask] { return maskedImage(*picture, *mask); },
        Texture::Packing::InAtlas);
}

bool isAsset(const Texture& picture) {
    return !picture.name().empty() && !picture.name().starts_with('/');
}

// The assets' heads masked once for every node that shows them, since they are few. A table where one newcomer
// follows another would otherwise add a copy of each newcomer's head to the atlas, until it had to start afresh.
std::map<std::pair<std::string, std::string>, Ref<Texture>>& maskedAssets() {
    static auto* const masked = new std::map<std::pair<std::string, std::string>, Ref<Texture>>;
    return *masked;
}

} // namespace

GCClippingNode* GCClippingNode::create(std::string_view file, std::string_view mask) {
    auto* node = make<GCClippingNode>();
    return node->initWithFile(file, mask) ? node : nullptr;
}

bool GCClippingNode::initWithFile(std::string_view file, std::string_view mask) {
    if (!setPicture(file)) return false;

    Texture* maskTexture = mask.empty() ? nullptr : TextureCache::shared().load(mask);
    setMaskTexture(maskTexture ? maskTexture : texture());
    setContentSize(m_pMaskTexture->size());
    return true;
}

Texture* GCClippingNode::maskedTexture() {
    // Once for each pair, so that a picture whose pixels cannot be had again is not asked every frame.
    if (m_pMaskedPicture == texture() && m_pMaskedBy == m_pMaskTexture) return m_pMasked;

    m_pMaskedPicture = texture();
    m_pMaskedBy = m_pMaskTexture;
    if (!isAsset(*m_pMaskedPicture) || !isAsset(*m_pMaskedBy)) {
        // A player's own picture, which may be written anew under the same name.
        m_pMasked = masking(m_pMaskedPicture, m_pMaskedBy);
        return m_pMasked;
    }

    Ref<Texture>& shared = maskedAssets()[{m_pMaskedPicture->name(), m_pMaskedBy->name()}];
    if (!shared) shared = masking(m_pMaskedPicture, m_pMaskedBy);
    m_pMasked = shared;
    return m_pMasked;
}

void GCClippingNode::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture() || !m_pMaskTexture) return;

    // Masked once, into a picture that joins the others in the atlas: a shader of its own for every head cost a
    // batch and a change of program each, and kept the GL driver's memory growing while a table was shown.
    if (Texture* masked = maskedTexture()) return renderer.draw(*masked, toWorld, quad());

    ShaderProgram& program = ShaderProgram::mask();
    if (m_iContextGeneration != renderer.contextGeneration()) {
        m_iContextGeneration = renderer.contextGeneration();
        setTextureLocation(program.uniformLocation("u_texture"));
        setMaskLocation(program.uniformLocation("u_mask"));
    }
    const std::array<Renderer::Sampler, 2> samplers{
        {{m_iTextureLocation, texture()}, {m_iMaskLocation, m_pMaskTexture}}};
    renderer.drawWith(program, samplers, toWorld, quad());
}
