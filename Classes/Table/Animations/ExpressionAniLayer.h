// Plays the expressions that are thrown at one seat: the icon flies in, and its animation runs there with its voice.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/Table/Common/Seats.h"
#include "Platform/Engine/Nodes/Sprite.h"

class ExpressionAniLayer : public GCGameLayer {
public:
    static ExpressionAniLayer* create(UISeat target);
    explicit ExpressionAniLayer(UISeat target) : m_seat(target) {}

    // Cuts short what is playing. An id without an animation plays nothing.
    void OnPlayAni(UISeat thrower, int expressionID, int repeats);
    void OnResetAni();

    void onExit() override;

private:
    void OnCallMoveEnd();
    void update();

    void showSprite(const std::string& file, engine::Point position);
    engine::Point targetPlace() const;
    std::string framePicture() const;

    UISeat m_seat;
    engine::Ref<engine::Sprite> m_pSprite; // the icon in flight, then the frames
    int m_iExpressionID = 0;
    int m_iFrame = 0; // the next to be shown
    int m_iRepeats = 0;
};
