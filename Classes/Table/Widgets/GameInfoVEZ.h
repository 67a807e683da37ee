// The table's information layer: the dealer marker, the banner, the side-show panel, the name of my hand, the time of
// day, and gifts on their way from seat to seat.
#pragma once

#include "Classes/Table/Common/TableDelegates.h"
#include "Platform/Engine/Nodes/Layer.h"

#include <string>

namespace engine {
class Label;
}
namespace Tarrow {
class TarrowClientDenySideShow;
class TarrowClientSideShowRequest;
class TarrowServerShowRequestNotify;
class TarrowServerSideShowCanceled;
class TarrowServerSideShowRequestNotify;
} // namespace Tarrow
class GameSideShowInfo;

enum class GameInfoKind { SideShowRequested = 1, SideShowDenied = 2, ShowRequested = 6, PotLimitReached = 7 };

// One gift in flight.
struct MoveAvatarGiftInfo {
    engine::Node* sprite = nullptr;
    UISeat from;
    UISeat to;
    int giftID = 0;
};

class GameInfoVEZ : public engine::Layer {
public:
    using Name = std::optional<std::string>;

    static GameInfoVEZ* create(TableGameDelegate* table);
    explicit GameInfoVEZ(TableGameDelegate* table) : m_pTable(table) {}

    void OnPlayMoveDealer(UISeat seat);

    // Replaces the banner, for two seconds. Without a name that the kind needs there is none.
    void OnShowGameInfo(bool show, GameInfoKind kind, const Name& first = {}, const Name& second = {});
    // These leave the banner alone when nobody sits at a seat that the message names.
    void OnSideShowRequestNotify(const Tarrow::TarrowServerSideShowRequestNotify& notice);
    void OnSideShowDenied(const Tarrow::TarrowClientDenySideShow& denial);
    void OnShowRequestNotify(const Tarrow::TarrowServerShowRequestNotify& notice);

    // The panel on which I accept or deny.
    void OnSideShowRequest(const Tarrow::TarrowClientSideShowRequest& request);
    void OnSideShowCanceled(const Tarrow::TarrowServerSideShowCanceled& notice);

    // The type is a GAME_LOGIC_DODADARUR::HandType; any other number has no name.
    void OnShowCardHint(bool show, int type = 0);
    static std::string CardTypeToText(int type);

    void OnShowCurHandCount(bool show, int hands);
    void OnShowTime(bool show);

    // Takes a second. A gift to oneself, and one that is not built in, does not fly.
    void OnPlayMoveGift(UISeat from, UISeat to, int giftID);

private:
    void HideGameInfo();
    void OnScheduleLocalTime();
    void OnCallMoveGiftEnd(const MoveAvatarGiftInfo& flight);

    TableGameDelegate* m_pTable;
    // Each is made on first use.
    engine::Node* m_pDealerMarker = nullptr;
    engine::Node* m_pBanner = nullptr;
    engine::Ref<GameSideShowInfo> m_pSideShowPanel;
    engine::Node* m_pHintBubble = nullptr;
    engine::Label* m_pHint = nullptr;
    engine::Label* m_pHandCount = nullptr;
    engine::Label* m_pTime = nullptr;
};
