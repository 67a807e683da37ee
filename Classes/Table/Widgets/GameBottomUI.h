// The strip along the table's bottom edge: the room's limits, and on my turn the betting bar that slides up over them.
// It offers the two amounts that the server names, and computes none.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/Table/Common/TableDelegates.h"

namespace engine {
class Label;
}
namespace Tarrow {
class TarrowServerChangeCurrentUser;
}
class GCButton;

class GameBottomUI : public GCGameLayer {
public:
    static GameBottomUI* create(TableGameDelegate* table);
    explicit GameBottomUI(TableGameDelegate* table) : m_pTable(table) {}

    void onEnter() override;
    void onExit() override;

    // From the table's settings in the client state.
    void UpdateRoomInfo();
    void ShowRoomInfo(bool show, bool animated);

    // Sets the bar up for my turn and shows it; a bar that is up changes in place.
    void ShowGameBtn(const Tarrow::TarrowServerChangeCurrentUser& turn);
    void ShowGameBtn(bool show, bool animated);
    void SetAddScore(std::int64_t amount);

private:
    // What the server lets me do.
    struct Offer {
        int filter = 0;
        std::int64_t lowest = 0;
        std::int64_t highest = 0;

        bool allows(int action) const { return (filter & action) != 0; }
    };

    // All null while the strip is off stage.
    struct Parts {
        engine::Label* roomLine = nullptr;
        engine::Layer* bar = nullptr;
        engine::Label* score = nullptr;
        GCButton* minus = nullptr;
        GCButton* plus = nullptr;
        GCButton* bet = nullptr;
        GCButton* show = nullptr;
        GCButton* pack = nullptr;
    };

    void buildBar();
    void OnCallMoveGameBtnEnd();
    void OnClickGameBtn(engine::Object* sender);
    void bet(LogicSeat mySeat);
    void askToShow(LogicSeat mySeat);
    void pack(LogicSeat mySeat);
    void endTurn(LogicSeat mySeat);
    void stopShaking(LogicSeat mySeat);

    TableGameDelegate* m_pTable;
    Parts m_parts;
    Offer m_offer;
    std::int64_t m_llAmount = 0;
    bool m_bBarShown = false;
};
