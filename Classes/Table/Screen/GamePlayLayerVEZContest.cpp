// What only a sit-and-go or a tournament has: rising blinds, placings and a final result.
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/Table/Gifts/GiftLayer.h"
#include "Classes/Table/Screen/GamePlayMainMenuLayerVEZ2.h"
#include "Classes/Table/Screen/MyTable.h"
#include "Classes/Table/Tournament/TournamentGameInfo.h"
#include "Classes/Table/Tournament/TournamentResultLayer.h"
#include "Classes/Table/Widgets/CCardTypeTipLayerVEZ.h"
#include "Classes/Table/Widgets/GameBottomUI.h"

#include <fmt/format.h>

using namespace Tarrow;

namespace {

constexpr int kRaiseToastSeconds = 5;
constexpr int kSecondsInMinute = 60;

// Says nothing unless the tournament room is known and its configuration came with result 0, since
// the interval is read from that configuration.
void announceNextRaise(std::uint64_t nextBlind) {
    const TournamentRoomPtr room = clientState().GetTournamentCurrentRoomInfo();
    if (!room || room->m_iConfigResult != 0) return;
    // Whole minutes, rounded down: an interval of 150 seconds is announced as 2.
    const int minutes = room->m_config.intervaltochangebasescorebyseconds() / kSecondsInMinute;
    TipLayer::showTip(fmt::format("Blind bet will be raised to {} in {} minutes", nextBlind, minutes),
                      kRaiseToastSeconds, true, true);
}

} // namespace

void GamePlayLayerVEZ::OnNotificationGameConfigChanged(const TarrowTournamentGameConfigChanged& change) {
    // A reference into the client state, so the new limits hold for the whole client and not just
    // for this handler.
    TarrowTableInfo& stakes = clientState().m_tarrowTableInfo;
    stakes.set_basescore(change.basescore());
    stakes.set_maxaddscorecell(change.maxaddscorecell());
    stakes.set_maxpotscore(change.maxpotscore());
    // Comes after the three limits are stored, so that nothing it reads from the client state is
    // still the old one.
    m_pActionBar->UpdateRoomInfo();
    // In a sit-and-go the handler ends here: the pot limit display and the toast belong to a
    // tournament.
    if (!m_pTournamentInfo) return;

    m_pTournamentInfo->OnUpdatePotLimit();
    announceNextRaise(change.nextbasescore());
}

void GamePlayLayerVEZ::OnNotificationTournamentChangePlacing() {
    if (m_pTournamentInfo) m_pTournamentInfo->OnUpdateMyPlacing();
}

void GamePlayLayerVEZ::OnNotificationTournamentResult(const TarrowTournamentResult& result) {
    clientState().UpdateMyTableUserInfo(result, recordPlayed());

    // A second result while the box is up must neither add the box again nor take the lock again,
    // because one press of OK gives back one hold.
    if (!m_pResult->isRunning()) {
        m_pResult->InitTournamentResultInfo(result.placing(), result.winscore());
        addChild(m_pResult, kResultZ);
        // Until its OK button is pressed.
        HoldMainMsgLock();
    }

    // The box takes every touch, so whatever lay over it could not be closed any more.
    removeChild(m_pRankingTip);
    removeChild(m_pMenu);
    removeChild(m_pGiftPanel);
    closePopups();
}
