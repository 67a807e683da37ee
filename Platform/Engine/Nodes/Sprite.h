// A picture, or a part of one, anchored at its centre.
#pragma once

#include "Platform/Engine/Nodes/Node.h"

#include <string_view>

namespace engine {

class Texture;
struct Quad;

class Sprite : public Node {
public:
    // One that shows nothing yet.
    static Sprite* create();
    // Null if the file is missing or will not decode. Rectangles are in points from the picture's top left.
    static Sprite* create(std::string_view file);
    static Sprite* create(std::string_view file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithFrame(std::string_view frameName);
    Sprite();

    // Shows the whole of another picture and takes its size. If it cannot be loaded the old one stays: false.
    bool setPicture(std::string_view file);
    // The same, but the new picture is fitted to the size that the sprite has.
    bool setPictureFitted(std::string_view file);
    // The file name of the picture shown, or empty.
    const std::string& picture() const;

    Texture* texture() const { return m_texture; }
    void setTexture(Texture* texture);
    const Rect& textureRect() const { return m_rect; }
    // The content size follows. (`setContentSize` afterwards stretches the picture.)
    void setTextureRect(const Rect& rect);
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

protected:
    Quad quad() const;
    void draw(Renderer& renderer, const Transform& toWorld) override;
    std::optional<Appearance> describe() const override;

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
