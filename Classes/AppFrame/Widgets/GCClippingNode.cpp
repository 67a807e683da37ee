#include "Classes/AppFrame/Widgets/GCClippingNode.h"

#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Graphics/TextureCache.h"

#include <array>

using namespace engine;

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

void GCClippingNode::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture() || !m_pMaskTexture) return;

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
