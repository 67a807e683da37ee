// A bare table on which a test sets out the widgets that it wants. It notes what they ask of it.
#pragma once

#include "Classes/AppFrame/App/RootScene.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/State/CDataManager.h"
#include "Classes/Table/Common/SeatPlaces.h"
#include "Classes/Table/Common/TableDelegates.h"
#include "Tests/Support/ClientTest.h"

#include <fmt/format.h>

// The number must be one that of() accepts, since value() is called on the result with no check
// before it.
constexpr UISeat uiSeat(int number) {
    return UISeat::of(number).value();
}

constexpr LogicSeat logicSeat(int number) {
    return LogicSeat::of(number).value();
}

// I sit at logic seat 4, so that logic seats 0 to 4 show at UI seats 3, 4, 0, 1 and 2.
class BareTable : public engine::Layer, public TableGameDelegate {
public:
    static constexpr int kMySeat = 4;
    static constexpr engine::Size kAvatarSize{60, 60};

    BareTable() {
        addChild(makeSprite({"img_GamePlay_Background.png", {284, 160}}));
        setTouchEnabled(true);
    }

    // Turns my own UI seat by the distance from my logic seat. Logic seat 4 turns by 0 and stays
    // at UI seat 2; logic seat 0 turns by -4 and, going round five seats, ends at 3.
    UISeat GetUISeatFromLogic(LogicSeat seat) const override { return kMyUISeat.turnedBy(seat.number() - kMySeat); }
    std::optional<engine::Rect> GetAvatarArea(UISeat seat) const override {
        // Half the size is taken off, so that the area lies 30 to each side of the seat's anchor.
        return engine::Rect{kSeatAnchors[seat] - kAvatarSize.centre(), kAvatarSize};
    }
    bool JudgeInGamingByUISeat(UISeat seat) const override { return playing[seat]; }
    bool JudgeInGamingForMe() const override { return playing[kMyUISeat]; }
    bool JudgeHaveEnoughChips(std::int64_t) override { return enoughChips; }

    void OnDealCard(UISeat seat, int pass) override { note("card {} pass {}", seat.number(), pass); }
    void OnDealOK() override { note("dealt"); }
    void OnResetGameClock() override { note("reset clock"); }
    void OnGameClockHalfTime() override { note("half time"); }
    // The flag is written as a word: shaking at seat 2 gives "shake 2 true".
    void OnShakeHandCard(UISeat seat, bool shake) override { note("shake {} {}", seat.number(), shake); }
    // The note puts the seat before the flag, the other way round from the parameters.
    void OnShowMingPic(bool show, UISeat seat) override { note("seen mark {} {}", seat.number(), show); }
    void OnShowGiftLayer(UISeat seat) override { note("gifts {}", seat.number()); }
    // The count is back at 0 once each hold has been matched by a release.
    void HoldMainMsgLock() override { ++lockCount; }
    void ReleaseMainMsgLock() override { --lockCount; }

    bool onTouchBegan(const engine::Touch&) override {
        ++touches;
        return true;
    }

    // Empties the list as well, so that a test sees just the calls made since it last asked.
    std::vector<std::string> takeCalls() { return std::exchange(m_calls, {}); }

    PerUISeat<bool> playing{{true, true, true, true, true}};
    bool enoughChips = true;
    int lockCount = 0;
    // Those that no widget swallowed.
    int touches = 0;

private:
    template <class... Values>
    void note(fmt::format_string<Values...> pattern, Values&&... values) {
        m_calls.push_back(fmt::format(pattern, std::forward<Values>(values)...));
    }

    std::vector<std::string> m_calls;
};

class TableWidgetTest : public ClientTest {
protected:
    static constexpr engine::Point kFelt{400, 120};

    void SetUp() override {
        logIn();
        RootScene::sharedRootScene()->removeCurrentLayer();
        // Must agree with kMySeat, by which the table turns the seats; otherwise the data and the
        // table would differ on which seat is mine.
        data.m_MyUserInfo.m_iSeatID = BareTable::kMySeat;
        table = show(engine::make<BareTable>());
    }

    template <class Widget>
    Widget* add(Widget* widget, int z = 0) {
        return addTo(*table, widget, z);
    }

    // Changes the data alone. The table goes on turning seats by kMySeat.
    void standUp() { data.m_MyUserInfo.m_iSeatID = SuserFullInfo::kNoSeat; }
    engine::Point placeOf(std::string_view name) const { return player.find(name).bounds.centre(); }

    CDataManager& data = *CDataManager::sharedDataManager();
    BareTable* table = nullptr;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // Allows for rounding: 0.4 off both ways is a distance of 0.57 and matches, 0.5 off both ways
    // is 0.71 and does not.
    return (arg - engine::Point(x, y)).length() < 0.6f;
}
