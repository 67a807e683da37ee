// What the lobby opens above itself.
#include "Classes/Lobby/MainMenu/CMainMenuVEZ.h"

#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Dialogs/CBrillMsgBox.h"
#include "Classes/AppFrame/Layout/Resolution.h"
#include "Classes/Lobby/Login/LoginSession.h"
#include "Classes/Lobby/Settings/ManualLayer.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Social/Feedback/FeedbackLayer.h"
#include "Classes/Social/Friends/FriendsLayer.h"
#include "Classes/Social/Messages/MsgCenterLayer.h"
#include "Classes/Social/Profile/MyProfileLayer.h"
#include "Classes/Social/Profile/UserProfileLayer.h"
#include "Classes/State/CMsgManager.h"
#include "Classes/State/ClientState.h"

namespace {

// Among the lobby's children a higher number lies on top: a notice at 2000 covers the update
// dialog at 1000, and help at 10000 covers both.
constexpr int kUpdateDialogZOrder = 1000;
constexpr int kNoticeZOrder = 2000;
constexpr int kHelpZOrder = 10000;
constexpr float kNoticeSeconds = 5;

} // namespace

// Replaces the open popup of a kind, if there is one, by a new one that reports to the lobby and is not yet shown.
// Null when the new one could not be built, for want of a picture that has been logged as missing.
template <class Popup>
Popup* CMainMenuVEZ::renew(Popup*& popup) {
    // The old popup is taken off before the member is overwritten, as nothing here could name it
    // afterwards. The parameter is a reference, so on return the caller's own member holds the new
    // popup, or null.
    removeChild(popup);
    popup = Popup::create();
    if (popup) popup->m_pDelegate = this;
    return popup;
}

void CMainMenuVEZ::onShowMall() {
    addChild(renew(m_pMallLayer), kPopupZOrder);
}

void CMainMenuVEZ::onShowFriends() {
    addChild(renew(m_pFriendsLayer), kPopupZOrder);
}

void CMainMenuVEZ::onShowMessageCenter() {
    if (!renew(m_pMsgCenterLayer)) return;
    addChild(m_pMsgCenterLayer, kPopupZOrder);
    m_pMsgCenterLayer->SetCurrentUser(CMsgManager::SharedMsgManager()->getLatestConversationUid());
}

void CMainMenuVEZ::onShowMyProfile() {
    if (!renew(m_pMyProfileLayer)) return;
    // Set before the layer goes on stage, so that it already holds the user's info when it enters.
    m_pMyProfileLayer->setInitUserInfo(clientState().m_MyUserInfo, false);
    addChild(m_pMyProfileLayer, kPopupZOrder);
}

void CMainMenuVEZ::onShowUserProfile(uint64_t userID) {
    // Without a connection the call only asks for one. The user ID is not kept, so the profile
    // opens only if this is called again once connected, and the event is counted only for calls
    // that get past this check.
    if (!clientState().m_bConnected) {
        NetworkMsgSender::sharedNetworkMsgSender()->ConnectDispatch();
        return;
    }
    countEvent("onShowUserProfile");
    if (!renew(m_pUserProfileLayer)) return;
    m_pUserProfileLayer->m_uUserID = userID;
    addChild(m_pUserProfileLayer, kPopupZOrder);
}

void CMainMenuVEZ::onShowSettings() {
    addChild(renew(m_pSettingsLayer), kPopupZOrder);
}

void CMainMenuVEZ::onSettingsLayerFeedback() {
    addChild(renew(m_pFeedbackLayer), kPopupZOrder);
}

void CMainMenuVEZ::onSettingsLayerClickHelp() {
    ShowHelp(kManualHelp);
}

void CMainMenuVEZ::ShowHelp(int mode) {
    countEvent("onShowHelp");
    // Not made through renew: no member keeps the layer, so a second call adds another one instead
    // of replacing the first.
    addChild(ManualLayer::create(this, mode), kHelpZOrder);
}

void CMainMenuVEZ::showUpdateDialog(const GameServer::LoginResponse& response) {
    // An open dialog stays and the new response is dropped, unlike the popups that renew replaces.
    // Both callbacks below clear the member, which lets a later response open a new dialog.
    if (m_pUpdateDialog) return;
    m_pUpdateDialog = UpdateVersionVEZ::create(this);
    m_pUpdateDialog->Init(response);
    addChild(m_pUpdateDialog, kUpdateDialogZOrder);
}

void CMainMenuVEZ::CallBackToLogin() {
    removeChild(std::exchange(m_pUpdateDialog, nullptr));
    OnLogout();
}

void CMainMenuVEZ::CallBackToGame() {
    removeChild(std::exchange(m_pUpdateDialog, nullptr));
    requestWaitingNews();
}

void CMainMenuVEZ::CallBackShowImprotantSysNotice() {
    CDataManager& data = clientState();
    std::vector<SSysNoticeMsg>& waiting = data.m_vcImportantSysNoticeMsg;
    // One notice at a time. With A and B waiting, the first call shows A and leaves B in front;
    // further calls do nothing until m_pNoticeBox is null again, and then B is shown.
    if (waiting.empty() || m_pNoticeBox) return;

    m_pNoticeBox = CBrillMsgBox::create(kBrillMsgBoxOK);
    m_pNoticeBox->setCloseCallBack({this, &CMainMenuVEZ::OnNoticeBoxClosed});
    m_pNoticeBox->setTouchOutToClose(true);
    m_pNoticeBox->setTitle(waiting.front().m_strTitle);
    m_pNoticeBox->setMsg(waiting.front().m_strContent);
    m_pNoticeBox->setTiming(kTimingOK, kNoticeSeconds);
    m_pNoticeBox->setPosition(winSize.centre());
    addChild(m_pNoticeBox, kNoticeZOrder);

    // The notice moves to the ordinary list as soon as it is shown, not when its box closes. The
    // box must have its title and text by now, since the move leaves the front entry without
    // dependable content.
    data.m_vcSysNoticeMsg.push_back(std::move(waiting.front()));
    waiting.erase(waiting.begin());
}
