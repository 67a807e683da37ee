// The base of the sign-up popup and of the sheet that covers it: a frame with the room's name that takes every touch,
// and closes on one outside.
#pragma once

#include "Classes/State/TournamentGameRoomInfo.h"
#include "Platform/Engine/Nodes/ColorLayer.h"

class SignUpWindow : public engine::ColorLayer {
public:
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    // The room must not be null.
    SignUpWindow(TournamentRoomPtr room, std::uint8_t veilOpacity);

    virtual void OnClickClose() = 0;
    bool isTouchInside(const engine::Touch& touch) const;
    // The line is 5 points long before it is stretched.
    static engine::Node* makeDivider(engine::Point position, float stretch);

    TournamentRoomPtr m_pRoom;
};
