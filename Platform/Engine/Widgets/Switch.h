// An on/off switch: a thumb that slides along a masked track, uncovering the "on" picture as it goes right.
#pragma once

#include "Platform/Engine/Widgets/Control.h"

#include <functional>
#include <string_view>

namespace engine {

class Sprite;
class Texture;

// Placed by its centre and as large as its mask. A tap flips it; a drag leaves it on the nearer side.
class Switch : public Control {
public:
    using Callback = std::function<void(Switch* sender)>;

    // File names. The two pictures are stretched over the mask, whose opacity gives the track its shape.
    struct Pictures {
        std::string_view mask;
        std::string_view on;
        std::string_view off;
        std::string_view thumb;
    };

    // Never null; it starts off. The callback hears of the player's changes only.
    static Switch* create(const Pictures& pictures, Callback onChange);
    Switch(const Pictures& pictures, Callback onChange);

    bool isOn() const { return m_isOn; }
    void setOn(bool on);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    std::optional<Appearance> describe() const override;

private:
    Point thumbPlace(bool on) const;
    void slideThumbHome();
    void drawTrack(Renderer& renderer, const Transform& toWorld, Texture* picture, float left, float right);

    Ref<Texture> m_mask;
    Ref<Texture> m_onPicture;
    Ref<Texture> m_offPicture;
    Ref<Sprite> m_thumb;
    Callback m_onChange;
    bool m_isOn = false;
    bool m_isDragged = false;
};

} // namespace engine
