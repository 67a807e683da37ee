// The lobby's life, its two views and its touch areas.
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"

#include "Classes/AppFrame/App/AudioManager.h"
#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Lobby/MainMenu/MainMenuBottomUI.h"
#include "Classes/Lobby/MainMenu/MainMenuRightUI.h"
#include "Classes/Lobby/Rankings/RankingListLayer.h"
#include "Classes/Lobby/Rooms/RoomListLayer.h"
#include "Classes/Lobby/SignIn/DaliySignInLayer.h"
#include "Classes/State/ClientState.h"
#include "Platform/Engine/Services/Settings.h"

using namespace engine;

namespace {

constexpr FoolImage kBackground{"img_MainMenu_Background.png", {284, 160}};
constexpr FoolImage kGlow{"img_mainmenu_effect.png", {284, 160}};
constexpr float kGlowFadeSeconds = 1.5f;

constexpr char kSignInIconAtRest[] = "signIn/img_SignIn_Icon_01.png";
constexpr char kSignInIconBright[] = "signIn/img_SignIn_Icon_02.png";
constexpr char kSignInIconBrightest[] = "signIn/img_SignIn_Icon_03.png";
constexpr FoolImage kSignInIcon{kSignInIconAtRest, {400, 295}};
constexpr FoolText kCalendarDate{"", {94, 94, 94}, 13, {400, 292}};
constexpr float kSignInRestSeconds = 2;
constexpr float kSignInFrameSeconds = 0.2f;

// Both are placed by their lower left corner.
constexpr FoolControl kAvatarArea{{122, 40}, {450, 0}};
// Reaches from (375, 270) to (425, 320), so its middle is (400, 295), where the icon stands.
// Whoever moves the icon has to move this area as well.
constexpr FoolControl kSignInArea{{50, 50}, {375, 270}};

// The right bar lies below the other panels, and both lie below the popups at kPopupZOrder, which
// is 103.
constexpr int kRightBarZOrder = 99;
constexpr int kPanelZOrder = 100;

constexpr char kMusic[] = "dodadarurvoice/homebg.mp3";

Rect rectOf(const FoolControl& area) {
    return {area.position(), area.size()};
}

// One round lasts 3 seconds: 2 at rest, then five pictures of 0.2 seconds each. The last picture
// is the one at rest, so the icon looks unlit during the next delay.
ActionPtr twinkle() {
    return action::repeatForever(action::sequence(
        action::delay(kSignInRestSeconds), action::animate({kSignInIconBright, kSignInIconBrightest,
                                                            kSignInIconBrightest, kSignInIconBright, kSignInIconAtRest},
                                                           kSignInFrameSeconds)));
}

} // namespace

CMainMenuVEZ* CMainMenuVEZ::create() {
    return makeAndInit<CMainMenuVEZ>();
}

bool CMainMenuVEZ::init() {
    if (!CMainMenu::init()) return false;

    // Comes before restoreMyHead, so that the index obtained there is not among those removed.
    AvatarControl::RemoveAllHeadIndex(0);
    restoreMyHead();
    addBackground();
    ShowSignInIcon();

    // The panels are only made here. ShowMainMenuUI and ShowRoomListUI put them on stage, and the
    // Ref members keep them while they are off it, so later code uses them without a null check.
    m_pBottomUI = MainMenuBottomUI::create(this);
    m_pRightUI = MainMenuRightUI::create(this);
    m_pRoomListLayer = RoomListLayer::create(this);
    m_pRankingListLayer = RankingListLayer::create();
    m_pSignInLayer = DaliySignInLayer::create(this);
    return true;
}

void CMainMenuVEZ::addBackground() {
    addChild(makeSprite(kBackground));
    addTo(*this, makeSprite(kGlow))
        ->runAction(action::repeatForever(
            action::sequence(action::fadeOut(kGlowFadeSeconds), action::fadeIn(kGlowFadeSeconds))));
}

void CMainMenuVEZ::onEnter() {
    CMainMenu::onEnter();
    // The base may just have asked for the login screen, which can take the lobby off stage within
    // that call. Going on would then start the observers and the music after onExit had stopped
    // them.
    if (!isRunning()) return;

    observe(NOTIFICATION_TOURNAMENT_ROOMLIST, &CMainMenuVEZ::OnNotificationTournamentRoomListResponse);
    observe(NOTIFICATION_TOURNAMENT_UPDATECONFIG, &CMainMenuVEZ::OnNotificationUpdateRoomConfig);

    // Brings back the view that was left: after a table reached from the tournament list, the main
    // view stays hidden and that list opens, without a refresh.
    const int view = m_iShowMainMenuType;
    ShowMainMenuUI(view == kLobbyMainView);
    ShowRoomListUI(view != kLobbyMainView, view, false);
    // Without a connection this waits for the login answer, which makes the same call.
    if (clientState().m_bConnected) CallBackUpdateMyInfo();
    CallBackUpdateBackgroundMusic();
    takeTouches(*this, kMenuTouchPriority);
}

void CMainMenuVEZ::onExit() {
    CMainMenu::onExit();
    // Undoes what onEnter observes, as onEnter observes anew each time the lobby comes on stage.
    stopObserving(NOTIFICATION_TOURNAMENT_ROOMLIST);
    stopObserving(NOTIFICATION_TOURNAMENT_UPDATECONFIG);
    AudioManager::sharedAudioManager()->stopBackgroundMusic();
}

bool CMainMenuVEZ::onTouchBegan(const Touch& touch) {
    // The bottom bar is on stage only in the main view, so its state tells whether the avatar and
    // sign-in areas count. In a room list the touch is left to others.
    if (!m_pBottomUI->isRunning()) return false;

    if (isTouchWithin(*this, rectOf(kAvatarArea), touch)) {
        HanleTouchEventByIndex(kLobbyMyProfile);
        return true;
    }
    if (isTouchWithin(*this, rectOf(kSignInArea), touch)) {
        HanleTouchEventByIndex(kLobbyDailySignIn);
        return true;
    }
    return m_pRankingListLayer->isRunning() && m_pRankingListLayer->OnTouchBegan(touch);
}

// May be called again for a panel already in place: the parent check keeps it from being added
// twice, and its z order then stays as it was. Hiding is also asked of panels that were never
// shown, as when the lobby opens on a room list.
void CMainMenuVEZ::showPanel(Node* panel, bool show, int z) {
    if (!show) {
        removeChild(panel);
    } else if (!panel->parent()) {
        addChild(panel, z);
    }
}

void CMainMenuVEZ::ShowMainMenuUI(bool show) {
    // Recorded only when showing. When hiding, the caller sets the list that takes over, as
    // switchToRoomList does.
    if (show) m_iShowMainMenuType = kLobbyMainView;
    showPanel(m_pBottomUI, show, kPanelZOrder);
    showPanel(m_pRightUI, show, kRightBarZOrder);
    showPanel(m_pRankingListLayer, show, kPanelZOrder);
    if (!show) {
        removeSignInIcon();
        return;
    }

    // The flag belongs to the last login answer and stays set on later returns to this view.
    // QuerySignInStatus keeps this from asking again while the sign-in data is valid. The answer
    // opens the sign-in layer through CallBackShowSignIn.
    const bool firstLoginToday = clientState().m_lastLoginResponse.isfirstlogintoday() != 0;
    if (firstLoginToday && !m_pSignInLayer->isRunning()) QuerySignInStatus();
    ShowSignInIcon();
}

void CMainMenuVEZ::ShowRoomListUI(bool show, int listType, bool refresh) {
    // A list that is already open is left alone, whatever type is passed, so a command that is
    // replayed does not load it again. The type and the refresh flag count only when the list is
    // being opened.
    if (show == m_pRoomListLayer->isRunning()) return;
    showPanel(m_pRoomListLayer, show, kPanelZOrder);
    if (show) m_pRoomListLayer->OnShowRoomListType(listType, refresh);
}

void CMainMenuVEZ::switchToRoomList(LobbyCommand list) {
    ShowMainMenuUI(false);
    ShowRoomListUI(true, list, true);
    // Remembered for onEnter, which opens this list again when the player comes back.
    m_iShowMainMenuType = list;
}

void CMainMenuVEZ::ShowSignInIcon() {
    // This runs in init and again whenever the main view is shown; without the removal the sprites
    // and labels would pile up.
    removeSignInIcon();
    m_pSignInIcon = addTo(*this, makeSprite(kSignInIcon));
    m_pSignInAnimation = addTo(*this, makeSprite(kSignInIcon));
    m_pSignInAnimation->runAction(twinkle());
    m_pCalendarDate = addTo(*this, makeLabel(kCalendarDate));
    refreshCalendarDate();
}

// The first call comes from init, before the icon exists, so all three members are still null
// then.
void CMainMenuVEZ::removeSignInIcon() {
    removeChild(m_pSignInIcon);
    removeChild(m_pSignInAnimation);
    removeChild(m_pCalendarDate);
}

// Needs the label that ShowSignInIcon makes, which init takes care of.
void CMainMenuVEZ::refreshCalendarDate() {
    m_pCalendarDate->setText(std::to_string(DaliySignInLayer::GetNowDay()));
}

// A player who has chosen no head keeps the one that was drawn the first time.
void CMainMenuVEZ::restoreMyHead() {
    const SuserFullInfo& me = clientState().m_MyUserInfo;
    // With a remembered login the lobby is built before anyone knows who is playing.
    if (me.m_uUserID == 0 || me.m_iAvatarIndex >= 0) return;

    Settings& settings = Settings::shared();
    // With nothing stored, -1 is passed on, and the index that comes back is saved. If that is 5,
    // the next run passes 5 instead of -1.
    const int stored = settings.getInt(UD_KEY_STR_UNIQUE_HEAD_INDEX, -1);
    settings.setInt(UD_KEY_STR_UNIQUE_HEAD_INDEX, AvatarControl::GetUniqueHeadIndex(me.m_uUserID, stored));
}

void CMainMenuVEZ::CallBackUpdateMyInfo() {
    // Done even when the bottom bar is off stage: after a remembered login this is the first call
    // that knows the user ID, since the one in init returned early.
    restoreMyHead();
    if (m_pBottomUI->isRunning()) m_pBottomUI->OnUpdateMyInfo();
}

void CMainMenuVEZ::CallBackUpdateUnReadMsgCount() {
    if (m_pBottomUI->isRunning()) m_pBottomUI->OnUpdateUnReadMsgCount();
}

void CMainMenuVEZ::CallBackResetPlayerInfo() {
    if (m_pBottomUI->isRunning()) m_pBottomUI->OnResetMyInfo();
}

void CMainMenuVEZ::CallBackUpdateBackgroundMusic() {
    AudioManager& audio = *AudioManager::sharedAudioManager();
    // Music plays until the player switches it off, since a missing setting counts as true.
    if (Settings::shared().getBool(UD_KEY_BOOL_MUSIC, true)) {
        audio.playBackgroundMusic(kMusic);
    } else {
        audio.stopBackgroundMusic();
    }
}
