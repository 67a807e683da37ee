/*
 * Turns a texture and a rectangle in points into one textured quad. The create functions that take
 * a picture go through setTexture, which selects the whole of it, so a narrower rectangle has to
 * be set afterwards. Setting the rectangle also resets the content size, and quad brings the two
 * together at draw time, which is how a later change of size stretches the picture.
 */
#include "Platform/Engine/Nodes/Sprite.h"

#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Graphics/TextureCache.h"
#include "Platform/Engine/Services/Files.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view file) {
    return createWithTexture(TextureCache::shared().load(file));
}

Sprite* Sprite::create(std::string_view file, const Rect& rect) {
    Sprite* sprite = create(file);
    if (sprite) sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithFrame(std::string_view frameName) {
    const SpriteFrame* frame = TextureCache::shared().frame(frameName);
    if (!frame) {
        Files::shared().noteMissing(frameName);
        return nullptr;
    }
    Sprite* sprite = createWithTexture(frame->texture);
    if (sprite) sprite->setTextureRect(frame->rect);
    return sprite;
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
    setTinting(Tinting::Self);
}

bool Sprite::setPicture(std::string_view file) {
    Texture* texture = TextureCache::shared().load(file);
    if (texture) setTexture(texture);
    return texture != nullptr;
}

bool Sprite::setPictureFitted(std::string_view file) {
    // Read before setPicture, which overwrites the content size with that of the new picture.
    const Size size = contentSize();
    if (!setPicture(file)) return false;
    // A size equal to Size() counts as none yet, so the picture then keeps its own.
    if (size != Size()) setContentSize(size);
    return true;
}

const std::string& Sprite::picture() const {
    // Static because the caller gets a reference, which has to outlive the call.
    static const std::string none;
    return m_texture ? m_texture->name() : none;
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    setTextureRect({{}, texture ? texture->size() : Size()});
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    setContentSize(rect.size);
}

Quad Sprite::quad() const {
    // Without a texture the divisor is 1, so the divisions below stay defined.
    const Size whole = m_texture ? m_texture->size() : Size(1, 1);
    Rect source(m_rect.origin.x / whole.width, m_rect.origin.y / whole.height, m_rect.size.width / whole.width,
                m_rect.size.height / whole.height);
    // Beyond its edges the atlas holds other pictures, so a rectangle that reaches past them is drawn short.
    const Rect inside = source.intersection({0, 0, 1, 1});
    if (inside.isEmpty()) return {};
    // The drawn size shrinks by the share of the source that was cut. In a picture 100 wide, a
    // rectangle from 80 of width 40 spans 0.8 to 1.2 and is cut to 0.8 to 1, so a sprite 40 wide
    // draws 20.
    const Size size(contentSize().width * inside.size.width / source.size.width,
                    contentSize().height * inside.size.height / source.size.height);
    source = inside;
    // Flipping follows the cut, so that the intersection works on positive sizes. A source from
    // 0.25 of width 0.5 becomes one from 0.75 of width -0.5.
    if (m_flippedX) source = {source.right(), source.origin.y, -source.size.width, source.size.height};
    if (m_flippedY) source = {source.origin.x, source.top(), source.size.width, -source.size.height};
    return {{{0, contentSize().height - size.height}, size}, source, {color(), opacity()}};
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (m_texture) renderer.draw(*m_texture, toWorld, quad());
}

std::optional<Appearance> Sprite::describe() const {
    if (!m_texture) return std::nullopt;
    return Appearance{Appearance::Kind::Picture, picture(), {{}, contentSize()}};
}

} // namespace engine
