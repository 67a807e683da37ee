/*
 * Runs the room-list screen: one slider for each of three kinds of room, of which only the chosen
 * one is filled. OnShowRoomListType switches lists; normal and sit-and-go rooms come from the
 * enter-game responses through RoomListItemInfo, tournaments from the client state's room list.
 * Item touches pass a connection check, then either request a game or open the sign-up popup, to
 * which the hall's answers are forwarded from here. onEnter must have built the sliders before a
 * list can be shown, and onExit drops them so that the next entry starts afresh.
 */
#include "Classes/Lobby/Rooms/RoomListLayer.h"

#include "Classes/AppFrame/App/AudioManager.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Dialogs/CCurtainDownMsg.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/AppFrame/Widgets/GCSliderLayer.h"
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"
#include "Classes/Lobby/Rooms/BelowInterfaceUserInfo.h"
#include "Classes/Lobby/Rooms/GameListItemNormal.h"
#include "Classes/Lobby/Rooms/GameListItemSitAndGo.h"
#include "Classes/Lobby/Rooms/GameListItemTournament.h"
#include "Classes/Lobby/Settings/ManualLayer.h"
#include "Classes/Lobby/Tournament/EnterTournamentLayer.h"
#include "Classes/Lobby/Tournament/SignUpRules.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"
#include "Platform/Engine/Services/Settings.h"

using namespace engine;

namespace {

constexpr std::uint8_t kVeilOpacity = 60;
constexpr FoolImage kTopBar{"img_MainMenu_TopBackground.png", {284, 296}};
constexpr FoolButton kBackButton{"bn_MainMenuVEZ_Back.png", {30, 296}};
constexpr FoolButton kHelpButton{"bn_MainMenuVEZ_Help.png", {493, 296}};
constexpr FoolButton kMallButton{"bn_GamePlay_Mall_s01.png", {538, 296}};
constexpr FoolText kTitle{"", kWhite, 18, {284, 296}};
constexpr int kBottomBarZOrder = 2;

constexpr FoolControl kSlider{{568, 272}, {0, 0}};
constexpr Size kRowMargin{62, 42};
constexpr Size kRowSpacing{25, 20};
constexpr Size kGridMargin{41, 20};
constexpr Size kGridSpacing{15, 10};
constexpr FoolControl kSlideStart = kSlider.at({0, 48});
constexpr float kSlideSeconds = 0.2f;

void slideIn(Node& slider, std::function<void()> onArrival) {
    slider.setPosition(kSlideStart.position());
    slider.runAction(
        action::sequence(action::moveTo(kSlideSeconds, kSlider.position()), action::call(std::move(onArrival))));
}

// Without a connection a touch only asks for one: the player touches again once logged in.
bool acceptRoomTouch() {
    AudioManager::sharedAudioManager()->playClickEffect();
    if (!clientState().m_bConnected) NetworkMsgSender::sharedNetworkMsgSender()->ConnectDispatch();
    return clientState().m_bConnected;
}

// Tells the player when they are too few.
bool checkMyChips(const Tarrow::TarrowEnterGameResponseCell& room, GameServer::EnumGameType gameType) {
    const bool normal = gameType == kGameTypeNormal;
    // Normal rooms ask for a minimum of chips, sit-and-go rooms for the fee. Having exactly the
    // amount is enough: with 500 needed, 500 passes and 499 does not.
    const std::int64_t needed = normal ? room.minscoreplay() : room.servicefee();
    if (clientState().m_MyUserInfo.m_llTotalScore >= needed) return true;

    CCurtainDownMsg::showMsg(localized(normal ? "You need at least %lld chips" : "You need at least %d chips", needed));
    return false;
}

} // namespace

void RoomListLayer::onEnter() {
    GCGameLayer::onEnter();
    observeOncePerFrame(NOTIFICATION_TOURNAMENT_APPLYUSERCOUNTCHANGED,
                        &RoomListLayer::OnNotificationApplyUserCountChange);
    observeMessage(*this, NOTIFICATION_TOURNAMENT_APPLYTOURNAMENT, &RoomListLayer::OnNotificationApplyTournament);
    observeMessage(*this, NOTIFICATION_TOURNAMENT_EXITTOURNAMENT, &RoomListLayer::OnNotificationExitTournament);

    addChild(makeDimLayer(kVeilOpacity));
    addChild(makeSprite(kTopBar));
    addChild(GCButton::create(kBackButton, {this, &RoomListLayer::OnClickBack}));
    addChild(GCButton::create(kMallButton, {this, &RoomListLayer::OnClickMall}));
    m_pTitle = addTo(*this, makeLabel(kTitle));

    m_pNormalSlider = addSlider(kRowMargin, kRowSpacing);
    m_pNormalSlider->setDirection(ScrollView::Direction::Horizontal);
    m_pSitAndGoSlider = addSlider(kGridMargin, kGridSpacing);
    m_pTournamentSlider = addSlider(kGridMargin, kGridSpacing);

    // Both are only created here. The references keep them alive off stage until
    // OnShowRoomListType adds the one that the chosen list needs.
    m_pHelpButton = GCButton::create(kHelpButton, {this, &RoomListLayer::OnClickHelp});
    m_pBottomBar = BelowInterfaceUserInfo::create();
}

void RoomListLayer::onExit() {
    GCGameLayer::onExit();
    stopObserving();
    m_pNormalSlider = m_pSitAndGoSlider = m_pTournamentSlider = nullptr;
    m_pSignUpPopup.reset();
    // The sign-up handlers use the bar without a null test, so they must not run after this.
    m_pBottomBar.reset();
    m_pTitle.reset();
    m_pHelpButton.reset();
    // Without this reset, asking for the same list after the next onEnter would count as a repeat
    // and leave the new sliders empty. It also keeps OnRefreshRoomInfo away from the released
    // tournament slider.
    m_iCurrentType = kLobbyNoCommand;
    // Leaving may cut the slide short, and a flag left on would make later refreshes be ignored.
    m_bMoving = false;
}

GCSliderLayer* RoomListLayer::addSlider(Size margin, Size spacing) {
    GCSliderLayer* slider =
        GCSliderLayer::CreateSliderLayer(kSlider.size(), margin.width, margin.height, spacing.width, spacing.height);
    slider->setDirection(ScrollView::Direction::Vertical);
    slider->setPosition(kSlider.position());
    return addTo(*this, slider);
}

// The lists

void RoomListLayer::OnShowRoomListType(int type, bool animate) {
    // The exchange stores the new type and compares the old one in a single step, so a repeated
    // request does nothing. Off stage the test stops before the exchange, and the type is not
    // remembered.
    if (!isRunning() || std::exchange(m_iCurrentType, type) == type) return;
    for (GCSliderLayer* slider : {m_pNormalSlider, m_pSitAndGoSlider, m_pTournamentSlider}) slider->Clear();
    removeChild(m_pHelpButton);
    removeChild(m_pBottomBar);

    if (type == kLobbyTournaments) return showTournaments(animate);

    addChild(m_pHelpButton);
    if (type == kLobbyNormalRooms) {
        m_pTitle->setText(localized("Tarrow Pro"));
        showRooms(*m_pNormalSlider, GameServer::GAME_TYPE_TARROW_NORMAL, animate, &RoomListLayer::OnClickNormalItem);
    } else if (type == kLobbySitAndGo) {
        m_pTitle->setText(localized("Sit and Go"));
        showRooms(*m_pSitAndGoSlider, GameServer::GAME_TYPE_TARROW_SIT_AND_GO, animate,
                  &RoomListLayer::OnClickSitAndGoItem);
    }
}

template <class Item>
void RoomListLayer::showRooms(GCSliderLayer& slider, GameServer::EnumGameType gameType, bool animate,
                              void (RoomListLayer::*onClick)(const Item&)) {
    if (animate) slideIn(slider, [] {});

    RoomListItemInfo info;
    info.m_gameInfo.set_gametype(gameType);
    // Counts up until room() finds nothing: with three rooms, items are made for 0 to 2 and index
    // 3 ends the loop. Without a response for the game type the list stays empty.
    for (info.m_iIndex = 0; info.room(); ++info.m_iIndex) {
        // Each item gets a copy of info, so this status is frozen when the list is built, whereas
        // room() is looked up again at the touch.
        info.m_gameInfo.set_gametypestatus(info.room()->available() ? GameServer::GAME_TYPE_STATUS_OPEN
                                                                    : GameServer::GAME_TYPE_STATUS_COMING_SOON);
        const std::string picture = Item::pictureOf(info.m_iIndex);
        Item* item = Item::CreateItemWithSpriteName(picture, picture, {}, std::bind_front(onClick, this));
        item->InitGameListItemInfo(info);
        slider.AddSliderItem(item);
    }
}

// The rooms already known are listed at once, whether or not the list slides in. An unanimated
// opening also asks the lobby for news; an animated one rebuilds the list on arrival.
void RoomListLayer::showTournaments(bool animate) {
    m_pTitle->setText(localized("Tournament"));
    addChild(m_pBottomBar, kBottomBarZOrder);
    if (animate) {
        m_bMoving = true;
        slideIn(*m_pTournamentSlider, [this] { OnCallMoveEnd(); });
    } else {
        m_pLobby->OnRequestTournamentGameInfo();
    }
    addTournamentItems();
}

void RoomListLayer::addTournamentItems() {
    for (const TournamentRoomPtr& room : clientState().GetSupportTournamentGameRoomList(kGameTypeTournament)) {
        auto* item = GameListItemTournament::CreateItemWithSpriteName(
            {}, {}, {}, std::bind_front(&RoomListLayer::OnClickTournamentItem, this));
        item->AddGameListItemInfo(room);
        m_pTournamentSlider->AddSliderItem(item);
    }
}

void RoomListLayer::OnRefreshRoomInfo() {
    // A refresh during the slide is dropped, not queued; OnCallMoveEnd makes up for it with one of
    // its own.
    if (m_bMoving || m_iCurrentType != kLobbyTournaments) return;
    m_pTournamentSlider->Clear();
    addTournamentItems();
}

void RoomListLayer::OnCallMoveEnd() {
    // The flag must fall first, or the refresh would return at once. If another list was chosen
    // during the slide, the refresh does nothing.
    m_bMoving = false;
    OnRefreshRoomInfo();
}

// Touches

void RoomListLayer::OnClickNormalItem(const GameListItemNormal& item) {
    enterRoom(item.info(), "onNormalItem");
}

void RoomListLayer::OnClickSitAndGoItem(const GameListItemSitAndGo& item) {
    enterRoom(item.info(), "onSitAndGoItem");
}

// The checks run from the connection to the chips, and a failed one ends the touch before usage is
// counted or a game is requested.
void RoomListLayer::enterRoom(const RoomListItemInfo& info, const char* usageEvent) {
    if (!acceptRoomTouch()) return;
    if (info.isComingSoon()) return CMainMenuVEZ::showComingSoon();

    const GameServer::EnumGameType gameType = info.m_gameInfo.gametype();
    const auto* room = info.room();
    if (!room || !checkMyChips(*room, gameType)) return;

    // The third normal room, at index 2, is counted as "onNormalItem2".
    countEvent(fmt::format("{}{}", usageEvent, info.m_iIndex));
    m_pLobby->showLoading();
    NetworkMsgSender::sharedNetworkMsgSender()->QuickStart(gameType, room->basescore());
    Settings::shared().setInt(UD_KEY_INT_LATEST_GAME_TYPE, gameType);
    Settings::shared().flush();
}

void RoomListLayer::OnClickTournamentItem(const GameListItemTournament& item) {
    // This is a reference into the item, so the list must not be rebuilt before the last use of
    // room below.
    const TournamentRoomPtr& room = item.room();
    if (!acceptRoomTouch() || !room) return;
    if (room->m_iConfigResult != 0) return CMainMenuVEZ::showComingSoon();

    countEvent(fmt::format("onTournamentItem{}", room->m_iRoomID));
    m_pSignUpPopup = addTo(*this, EnterTournamentLayer::create(this, room));
    RoomRequests(*room).addPreApplicant();
}

void RoomListLayer::closeSignUpPopup() {
    OnRefreshRoomInfo();
    // The exchange empties the member before the popup goes, so later answers from the hall find
    // none, and the returned reference keeps the popup alive until removeChild is done.
    removeChild(std::exchange(m_pSignUpPopup, nullptr));
}

void RoomListLayer::OnClickMall() {
    m_pLobby->HanleTouchEventByIndex(kLobbyMall);
}

void RoomListLayer::OnClickHelp() {
    switch (m_iCurrentType) {
    case kLobbySitAndGo: return m_pLobby->ShowHelp(kManualSitAndGo);
    case kLobbyTournaments: return m_pLobby->ShowHelp(kManualTournament);
    default: return m_pLobby->ShowHelp(kManualHelp);
    }
}

void RoomListLayer::OnClickBack() {
    m_pLobby->ShowMainMenuUI(true);
    m_pLobby->ShowRoomListUI(false, kLobbyMainView, false);
}

// The hall's news of the sign-up

void RoomListLayer::OnNotificationApplyUserCountChange() {
    // Only the popup is redrawn; the counts in the list stay as they are until the next rebuild.
    if (m_pSignUpPopup) m_pSignUpPopup->ReShowRighUI();
}

void RoomListLayer::OnNotificationApplyTournament(const Tournament::ApplyTournamentResponse& response) {
    if (m_pSignUpPopup) m_pSignUpPopup->OnApplyTournament(response);
    m_pBottomBar->RefreshChips();
}

void RoomListLayer::OnNotificationExitTournament(const Tournament::ExitTournamentResponse& response) {
    if (m_pSignUpPopup) m_pSignUpPopup->OnExitTournament(response);
    m_pBottomBar->RefreshChips();
}
