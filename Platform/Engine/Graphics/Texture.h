// A picture that can be drawn. It reaches the GPU when first drawn, and again after a lost context.
#pragma once

#include "Platform/Engine/Core/Geometry.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Graphics/Atlas.h"
#include "Platform/Engine/Graphics/Image.h"

#include <functional>

namespace engine {

class Texture : public Object {
public:
    using Source = std::function<std::optional<Image>()>;
    enum class Packing { InAtlas, Alone };

    // The image has premultiplied alpha; `source` makes it again whenever the GPU needs another copy.
    Texture(std::string name, Image image, Source source, Packing packing);
    ~Texture() override;

    const std::string& name() const { return m_name; }
    // In design points.
    Size size() const { return m_size; }
    Packing packing() const { return m_packing; }
    bool isOpaque() const { return m_opaque; }

    // Where the picture lies on the GPU.
    const Placement& placement();
    // The same in a GL texture of its own, which custom shaders sample from 0 to 1.
    const Placement& placementAlone();
    // The picture's pixels, as they were given or as the source makes them again.
    std::optional<Image> image() const;

private:
    Image takeImage();

    std::string m_name;
    Size m_size;
    Source m_source;
    std::optional<Image> m_image;
    Packing m_packing;
    bool m_opaque;
    Placement m_inAtlas;
    Placement m_alone;
};

} // namespace engine
