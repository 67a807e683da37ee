// A sprite that shows only where a mask picture is opaque. It has the mask's size, and the picture is stretched to
// that.
#pragma once

#include "Platform/Engine/Graphics/Texture.h"
#include "Platform/Engine/Nodes/Sprite.h"

#include <string_view>

class GCClippingNode : public engine::Sprite {
public:
    // Null when the picture is missing. Without a mask the picture is its own.
    static GCClippingNode* create(std::string_view file, std::string_view mask = {});
    bool initWithFile(std::string_view file, std::string_view mask);

    engine::Texture* getMaskTexture() const { return m_pMaskTexture; }
    void setMaskTexture(engine::Texture* mask) { m_pMaskTexture = mask; }

    // The shader's two samplers. They are looked up at the first drawing in each GL context.
    int getTextureLocation() const { return m_iTextureLocation; }
    void setTextureLocation(int location) { m_iTextureLocation = location; }
    int getMaskLocation() const { return m_iMaskLocation; }
    void setMaskLocation(int location) { m_iMaskLocation = location; }

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    // The picture with the mask applied, made again when either changes; null if either has no pixels, and the
    // shader masks it then.
    engine::Texture* maskedTexture();

    engine::Ref<engine::Texture> m_pMaskTexture;
    engine::Ref<engine::Texture> m_pMasked;
    engine::Ref<engine::Texture> m_pMaskedPicture;
    engine::Ref<engine::Texture> m_pMaskedBy;
    int m_iTextureLocation = -1;
    int m_iMaskLocation = -1;
    int m_iContextGeneration = 0;
};
