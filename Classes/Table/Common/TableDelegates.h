// What the widgets ask of the table that owns them. None of them owns it in return.
#pragma once

#include "Classes/Table/Common/Seats.h"
#include "Platform/Engine/Core/Geometry.h"

// How the seats lie on the screen at present. The table base answers; both it and the game's table inherit virtually.
class TableSeatsDelegate {
public:
    virtual ~TableSeatsDelegate() = default;

    virtual UISeat GetUISeatFromLogic(LogicSeat seat) const = 0;
    // Of the avatar's content size, centred on its position; none for a seat without an avatar.
    virtual std::optional<engine::Rect> GetAvatarArea(UISeat seat) const = 0;
};

// The hand being played, and my part in it.
class TableGameDelegate : public virtual TableSeatsDelegate {
public:
    virtual bool JudgeInGamingByUISeat(UISeat seat) const = 0;
    virtual bool JudgeInGamingForMe() const = 0;
    // An amount of 0 stands for the turn's lowest bet. When I am short, the table tells me so itself.
    virtual bool JudgeHaveEnoughChips(std::int64_t amount) = 0;

    virtual void OnDealCard(UISeat seat, int pass) = 0;
    virtual void OnDealOK() = 0;
    virtual void OnResetGameClock() = 0;
    virtual void OnGameClockHalfTime() = 0;
    virtual void OnShakeHandCard(UISeat seat, bool shake) = 0;
    virtual void OnShowMingPic(bool show, UISeat seat) = 0;
    virtual void OnShowGiftLayer(UISeat seat) = 0;

    // One count more, and one less, on the main-message lock.
    virtual void HoldMainMsgLock() = 0;
    virtual void ReleaseMainMsgLock() = 0;
};
