// How the three-card table is built, and the pump that feeds it its messages.
#include "Classes/Table/Screen/GamePlayLayerVEZ.h"

#include "Classes/AppFrame/App/AudioManager.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Dialogs/CCurtainDownMsg.h"
#include "Classes/AppFrame/Helpers/GetTime.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/Table/Animations/AniDealCard.h"
#include "Classes/Table/Animations/AniGameChips.h"
#include "Classes/Table/Animations/AniMySeatPointer.h"
#include "Classes/Table/Animations/ExpressionAniLayer.h"
#include "Classes/Table/Cards/HandCardVEZ.h"
#include "Classes/Table/Common/GameSound.h"
#include "Classes/Table/Gifts/GiftLayer.h"
#include "Classes/Table/Screen/GamePlayMainMenuLayerVEZ2.h"
#include "Classes/Table/Screen/MyTable.h"
#include "Classes/Table/Tournament/TournamentGameInfo.h"
#include "Classes/Table/Tournament/TournamentResultLayer.h"
#include "Classes/Table/Widgets/CCardTypeTipLayerVEZ.h"
#include "Classes/Table/Widgets/GameBottomUI.h"
#include "Classes/Table/Widgets/GameClockVEZ.h"
#include "Classes/Table/Widgets/GameInfoVEZ.h"
#include "Classes/Table/Widgets/GamePlayerInfoVEZ.h"

#include <algorithm>

using namespace engine;

namespace {

// The record has no place of its own; the layout below gives each seat a copy with its position.
constexpr FoolButton kSitDown{"bn_GamePlay_SitdownTexas_s01.png", {}};
constexpr FoolButton kRankingTipButton{"bn_GamePlay_PaixingtishiTexas_s01.png", {65, 298}};
constexpr engine::Color kTaskColor{255, 255, 0};

// The sit-down places are in the order of the UI seats, as sitDownRecord uses a three-card seat's
// number as the index. They are also where the emotions appear, so moving one moves both. The
// layout must outlive the tables, which keep a pointer to it.
const GamePlayLayer::Layout kLayout{
    .potPicture = {"img_GamePlay_TotalChipsInTable.png", {289, 223}},
    .potAmount = {"$0", kWhite, 13, {294, 222}, {55, 14}},
    .chatButton = {"bn_GamePlay_ChatTexas_s01.png", {34, 19}},
    .hornButton = {"bn_GamePlay_XiaolabaTexas_s01.png", {503, 298}},
    .hornCount = {"", {243, 243, 243}, 12, {517, 288}, {14, 14}},
    .lastOperationMark = {"ZaraZorUduzi/img_GamePlay_LatestOperationIndicator.png"},
    .lastOperationText = {"OP", {190, 160, 70}, 12, {}, {26, 12}},
    .sitDownButtons = {kSitDown.at({428, 263}), kSitDown.at({501, 147}), kSitDown.at({242, 90}), kSitDown.at({67, 147}),
                       kSitDown.at({140, 263})},
    .extraArea = {{70, 44}},
    .extraPicture = {"img_Empty10X10.png", {463, 157}},
    .taskCount = {"", kTaskColor, 10, {27, 55}, {40, 12}},
    .taskCaption = {"task", kTaskColor, 10, {59, 55}, {40, 12}},
    .extraText = {"", kWhite, 10, {285, 219}, {58, 15}},
};

constexpr char kWelcomeSound[] = "dodadarurvoice/welcometothetable.mp3";

constexpr int kLockStepMillis = 100;

} // namespace

GamePlayLayerVEZ* GamePlayLayerVEZ::create() {
    return makeAndInit<GamePlayLayerVEZ>();
}

// The seat count also serves as the bubble position of spectators, and the game type decides which
// slot a seat's button takes, so both must be settled before anything is drawn.
void GamePlayLayerVEZ::SetGameType(GameServer::EnumGameType gameType, int seatCount) {
    m_gameType = gameType;
    m_iSeatCount = seatCount;
    m_myUISeat = kMyUISeat;
    m_pLayout = &kLayout;
}

bool GamePlayLayerVEZ::init() {
    // This must come before the base init, which reads the layout through m_pLayout for the corner
    // buttons and the seats; until this call the pointer is null.
    SetGameType(static_cast<GameServer::EnumGameType>(clientState().m_iGameType), kSeatCount);
    if (!GamePlayLayer::init()) return false;

    observeGame();
    addChild(makeButton(kRankingTipButton, {this, &GamePlayLayerVEZ::onShowPaixingtishi}));
    createWidgets();
    return true;
}

void GamePlayLayerVEZ::observeGame() {
    using Table = GamePlayLayerVEZ;
    // The handler's type is left open because each notification brings a message class of its own.
    const auto on = [this](const char* name, auto handler) { observeMessage(*this, name, handler); };

    on(NOTIFICATION_GAMESERVER_DODADARUR_GAMESTART, &Table::OnNotificationGameStart);
    on(NOTIFICATION_GAMESERVER_DODADARUR_GAMESCENE, &Table::OnNotificationGameScene);
    on(NOTIFICATION_GAMESERVER_DODADARUR_OFF2ONLINE_GAMESCENE, &Table::OnNotificationOff2OnloineGameScene);

    on(NOTIFICATION_GAMESERVER_DODADARUR_CHANGECURRENTUSER, &Table::OnNotificationChangeCurrentUser);
    on(NOTIFICATION_GAMESERVER_DODADARUR_CURRENTFILTERCHANGED, &Table::OnNotificationCurrentFilterChanged);
    on(NOTIFICATION_GAMESERVER_DODADARUR_NOTIFYCANSIDESHOW, &Table::OnNotificationNotifyCanSideShow);
    on(NOTIFICATION_GAMESERVER_DODADARUR_ADDSCORE, &Table::OnNotificationAddScore);
    on(NOTIFICATION_GAMESERVER_DODADARUR_LOOKCARD, &Table::OnNotificationLookCard);
    on(NOTIFICATION_GAMESERVER_DODADARUR_GIVEUP, &Table::OnNotificationGiveup);

    on(NOTIFICATION_GAMESERVER_DODADARUR_SIDESHOWREQUEST, &Table::OnNotificationSideShowRequest);
    on(NOTIFICATION_GAMESERVER_DODADARUR_SIDESHOWREQUESTNOTIFY, &Table::OnNotificationSideShowRequestNotify);
    on(NOTIFICATION_GAMESERVER_DODADARUR_SIDESHOWPLAYERDENIED, &Table::OnNotificationSideShowDenied);
    on(NOTIFICATION_GAMESERVER_DODADARUR_SIDESHOWCANCELED, &Table::OnNotificationSideShowCanceled);
    on(NOTIFICATION_GAMESERVER_DODADARUR_COMPARECARD, &Table::OnNotificationUserCompareCard);
    on(NOTIFICATION_GAMESERVER_DODADARUR_SHOWREQUESTNOTIFY, &Table::OnNotificationShowNotify);
    on(NOTIFICATION_GAMESERVER_DODADARUR_POTLIMITARRIVED, &Table::OnNotificationPotLimitArrived);
    on(NOTIFICATION_GAMESERVER_DODADARUR_GAMESTOP, &Table::OnNotificationGameStop);

    on(NOTIFICATION_GAMESERVER_DODADARUR_GAMECONFIGCHANGED, &Table::OnNotificationGameConfigChanged);
    on(NOTIFICATION_GAMESERVER_DODADARUR_TOURNAMENTRESULT, &Table::OnNotificationTournamentResult);
    // This one brings no message, so it goes through observe and not through the helper.
    observe(NOTIFICATION_TOURNAMENT_PLACINGCHANGED, &Table::OnNotificationTournamentChangePlacing);

    on(NOTIFICATION_GAMESERVER_BUYNEWGIFT_RESPONSE, &Table::OnNotificationBuyNewGiftResponse);
    on(NOTIFICATION_GAMESERVER_SELLNEWGIFT_RESPONSE, &Table::OnNotificationSellNewGiftResponse);
    on(NOTIFICATION_GAMESERVER_USENEWGIFT_RESPONSE, &Table::OnNotificationUseNewGiftResponse);
    on(NOTIFICATION_GAMESERVER_ANIMATIONEMOTION_RESPONSE, &Table::OnNotificationAnimationEmotionResponse);
    // Several horns may arrive in one frame. One call is enough for them, as onXiaolabaUpdated
    // shows the newest only.
    observeOncePerFrame(NOTIFICATION_BROADCAST_RESPONSE, &Table::onXiaolabaUpdated);
}

// The first five are made but not put on the table; the menu and the ranking tip, for example, are
// added when their buttons are pressed. The rest are children from the start, and their z
// constants, not the order here, settle what covers what.
void GamePlayLayerVEZ::createWidgets() {
    m_pMenu = GamePlayMainMenuLayerVEZ2::create(this);
    m_pDeal = AniDealCard::create(this);
    m_pRankingTip = CCardTypeTipLayerVEZ::create();
    m_pResult = TournamentResultLayer::create(this);
    m_pGiftPanel = GiftLayer::create(this);

    m_pActionBar = addTo(*this, GameBottomUI::create(this), kActionBarZ);
    m_pSeatPointer = addTo(*this, AniMySeatPointer::create(this), kSeatPointerZ);
    m_pChips = addTo(*this, AniGameChips::create(this), kChipsZ);
    m_pClock = addTo(*this, GameClockVEZ::create(this), kClockZ);
    m_pInfo = addTo(*this, GameInfoVEZ::create(this), kInfoZ);
    // m_pTournamentInfo is set in a tournament only, so code that also runs at other tables must
    // test it first.
    if (m_gameType == kGameTypeTournament) {
        m_pTournamentInfo = addTo(*this, TournamentGameInfo::create(), kTournamentInfoZ);
        m_pInfo->OnShowTime(true);
    }
    // These three are made for each UI seat, not for each logic seat. They stay in place when the
    // numbering turns, so a player's cards and marks must be looked up through the seat map.
    for (const UISeat seat : UISeat::all()) {
        m_pExpression[seat] = addTo(*this, ExpressionAniLayer::create(seat), kExpressionZ);
        m_pSeatMarks[seat] = addTo(*this, GamePlayerInfoVEZ::create(this, seat), kSeatMarksZ);
        m_pHand[seat] = addTo(*this, HandCardVEZ::create(this, seat), kHandZ);
    }
}

void GamePlayLayerVEZ::onEnterFinished() {
    GamePlayLayer::onEnterFinished();
    // The horn label starts out empty, so the number known by now is written here instead of
    // waiting for the next update.
    SetXiaolabaNo();
    PlayGameSound(kWelcomeSound);
    seatEverybody();
    ResetAvatarGift();
    // The buttons are hidden by way of the seat map and the occupied seats, so this has to follow
    // the seating.
    UpdateSitdownSpState();
    m_pSeatPointer->OnPlay();
    // The pump starts last, so the players, gifts and buttons are in place before update first
    // asks for game messages.
    schedule(&GamePlayLayerVEZ::update);
}

// The music stops here, before the next screen is built and starts its own.
void GamePlayLayerVEZ::onExit() {
    AudioManager::sharedAudioManager()->stopBackgroundMusic();
    GamePlayLayer::onExit();
    // Without this, update would go on drawing messages from the receiver for a table that has
    // left the screen.
    unscheduleAll();
}

// Two locks hold the messages back, a count and a time in milliseconds, and both must be used up
// before the next messages are handled. A hold of 250 goes to 150, 50 and then 0, so it lasts
// three steps, about 300 ms. A call takes off one step at most, however late it comes, so a slow
// frame makes a hold longer, not shorter.
void GamePlayLayerVEZ::update() {
    // A hold need not be a whole number of steps: its last step ends it.
    if (const std::uint32_t now = GetTime(); now - m_uLastLockStepTime >= kLockStepMillis) {
        m_uLastLockStepTime = now;
        m_iMainMsgLockTime = std::max(0, m_iMainMsgLockTime - kLockStepMillis);
    }
    if (m_iMainMsgLockCount > 0 || m_iMainMsgLockTime > 0) return;

    // The count can be below zero here. Left at -1, it would swallow the next lock, which would
    // bring it only to 0 and hold nothing back.
    m_iMainMsgLockCount = 0;
    NetworkMsgReceiver::sharedNetworkMsgReceiver()->HandleGameLogicData();
}

void GamePlayLayerVEZ::onMenuTopRightClicked() {
    // The menu is made once in createWidgets and used again, so it must not be added while it is
    // already on the table.
    if (!m_pMenu->isRunning()) addChild(m_pMenu, kPopupZ);
}

void GamePlayLayerVEZ::onShowPaixingtishi() {
    // Leaving before the count keeps taps on an open tip out of the statistics.
    if (m_pRankingTip->isRunning()) return;
    countEvent("onShowPaixingtishi");
    addChild(m_pRankingTip, kPopupZ);
}

void GamePlayLayerVEZ::onXiaolabaUpdated() {
    const std::vector<XiaolabaHistoryItem>& history = clientState().m_vcXiaolabaHistory;
    // The newest horn is at the back of the history. With an empty history back would be
    // undefined, so nothing is shown.
    if (!history.empty()) CCurtainDownMsg::showMsg(history.back().paragraphs());
}
