// The pane that shows the selected user. The row's record gives it most; win rate and level take a query.
#include "Classes/Social/Friends/FriendsLayer.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Avatar/DownloadInfo.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Social/Common/UserDetails.h"
#include "Classes/State/CDataManager.h"

using namespace engine;

namespace {

constexpr FoolControl kPane{{270, 196}, {375, 128}};
constexpr FoolImage kHead{{}, {290, 180}};
constexpr FoolText kUserID{"", kSocialAccentColor, 12, {290, 130}, {80, 14}};
constexpr FoolImage kExperienceBar{{}, {437, 148}};

// Caption and value share y and stand at x 363 and 425. For example, line("Chip: ", 188) gives a
// 48 by 15 caption at (363, 188) and an empty 58 by 15 value at (425, 188). The four lines lie 19
// apart, from 207 down to 150.
constexpr DetailLine line(std::string_view caption, int y, int captionHeight = 15) {
    return {{caption, kSocialCaptionColor, 12, {363, y}, {48, captionHeight}},
            {"", kSocialTextColor, 12, {425, y}, {58, 15}}};
}

constexpr DetailLine kNickName = line("Nick: ", 207, 13);
constexpr DetailLine kChips = line("Chip: ", 188);
constexpr DetailLine kWinRate = line("Win: ", 169);
constexpr DetailLine kLevel = line("Level: ", 150);

} // namespace

// Must run before show_selected_user_info and empty_user_info, which use these widgets without a
// test.
void FriendsLayer::addDetails() {
    addFrame(kPane);
    m_pHead = addTo(*this, makeHead(kHead));
    m_pUserID = addTo(*this, makeLabel(kUserID));
    m_pNickName = addLine(*this, kNickName);
    m_pChips = addLine(*this, kChips);
    Label* winRate = addLine(*this, kWinRate);
    Label* level = addLine(*this, kLevel);
    // The figures work on widgets made above, so this comes last.
    m_figures = UserFigures(*winRate, *level, *addExperienceBar(*this, kExperienceBar));
}

void FriendsLayer::show_selected_user_info() {
    const uint64_t userID = m_selectedUser.userid();
    showHead(*m_pHead, m_selectedUser);
    m_pUserID->setText(userIDText(userID));
    m_pNickName->setText(m_selectedUser.usernick());
    m_pChips->setText(chipsText(m_selectedUser.userscore()));

    const bool isMe = CDataManager::sharedDataManager()->isMe(userID);
    enable_action_button(*m_pProfileButton, true);
    // A listed friend gets chat and remove, and a stranger found by search gets add alone. Finding
    // oneself by search leaves neither chat, add nor remove, only the profile.
    enable_action_button(*m_pChatButton, !m_bSearchMode && !isMe);
    set_action_button_visible(*m_pAddButton, m_bSearchMode && !isMe);
    set_action_button_visible(*m_pRemoveButton, !m_bSearchMode);

    // What is held is shown at once; the rest comes with the answer.
    CDataManager::sharedDataManager()->lookUpUser(userID);
    // Shows the figures for the new selection now. onFriendDetailInfoResponse repeats the call
    // when an answer arrives.
    m_figures.show(userID);
}

// The state with no user: at the end of init, and after a redraw that found no first user. The
// profile button is disabled, while add and remove are hidden.
void FriendsLayer::empty_user_info() {
    m_pHead->setPictureFitted(AvatarControl::headPicture(0));
    for (Label* label : {m_pUserID, m_pNickName, m_pChips}) label->setText("");
    m_figures.clear();
    enable_action_button(*m_pProfileButton, false);
    set_action_button_visible(*m_pAddButton, false);
    set_action_button_visible(*m_pRemoveButton, false);
}

void FriendsLayer::onFriendDetailInfoResponse() {
    // The notification names no user, so the figures are drawn for whoever is selected now. A late
    // answer about an earlier selection therefore cannot put that user's figures in the pane.
    m_figures.show(m_selectedUser.userid());
}

void FriendsLayer::onUserAvatarDownLoaded(DownloadInfo* download) {
    // Downloads for other users, such as those in the rows, are announced here too. Only one that
    // matches the selected user's avatar changes the head.
    if (bringsPhoto(download, m_selectedUser.useravatar())) m_pHead->setPictureFitted(download->m_strLocalPath);
}

void FriendsLayer::set_action_button_visible(const Menu& button, bool visible) {
    // Visibility is set on the item inside the menu, not on the menu itself. A menu without an
    // item is left alone.
    if (MenuItem* item = itemOf(button)) item->setVisible(visible);
}
