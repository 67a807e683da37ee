/*
 * Draws one list row from the user record it holds, and swaps in the photo when a download brings
 * it. The row is filled in a fixed order: rebuild makes the tagged children, setFriend stores the
 * record, and update finds the children by tag and fills them. Download notices are watched from
 * onEnter to onExit and checked against that same record.
 */
#include "Classes/Social/Friends/FriendsTableViewCell.h"

#include "Classes/AppFrame/Avatar/DownloadInfo.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/Social/Common/SocialPopup.h"
#include "Classes/Social/Common/UserDetails.h"

using namespace engine;

namespace {

constexpr FoolImage kHighlight{"img_ListItem_Selected.png", {87, 24}};
constexpr FoolImage kHead{{}, {37, 25}};
constexpr float kHeadScale = 0.55f;
constexpr FoolText kNickName{"", kWhite, 13, {118, 30}, {108, 16}};
constexpr FoolText kChips{"", kSocialAccentColor, 13, {118, 14}, {108, 16}};
constexpr FoolImage kSeparator{"img_common_line-0.png", {88, 1}};

enum Tag { kHeadTag = 100, kNickNameTag, kChipsTag, kHighlightTag };

} // namespace

void FriendsTableViewCell::onEnter() {
    TableViewCell::onEnter();
    observe(NOTIFICATION_AVATAR_DOWNLOAD_SUCESS, &FriendsTableViewCell::onAvatarDownLoaded);
}

void FriendsTableViewCell::onExit() {
    TableViewCell::onExit();
    // Pairs with the observe in onEnter, so a row that leaves the stage and returns is not
    // registered twice.
    stopObserving();
}

void FriendsTableViewCell::rebuild() {
    removeAllChildren();
    addChild(makeSprite(kHighlight), 0, kHighlightTag);
    addTo(*this, makeHead(kHead), 0, kHeadTag)->setScale(kHeadScale);
    addChild(makeLabel(kNickName, Align::Left), 0, kNickNameTag);
    addChild(makeLabel(kChips, Align::Left), 0, kChipsTag);
    // Carries no tag, since nothing looks it up again.
    addChild(makeSprite(kSeparator));
}

void FriendsTableViewCell::update(bool selected) {
    showHead(*childByTag<Sprite>(kHeadTag), m_friend);
    setInfo(m_friend.usernick(), m_friend.userscore(), selected);
}

void FriendsTableViewCell::setInfo(const std::string& nickName, int64_t chips, bool selected) {
    childByTag<Label>(kNickNameTag)->setText(nickName);
    childByTag<Label>(kChipsTag)->setText(chipsText(chips));
    childByTag(kHighlightTag)->setVisible(selected);
}

void FriendsTableViewCell::setAvatar(const std::string& path) {
    childByTag<Sprite>(kHeadTag)->setPictureFitted(path);
}

void FriendsTableViewCell::onAvatarDownLoaded(DownloadInfo* download) {
    // Compares with the record held now, so a reused row ignores the photo of its former user.
    if (bringsPhoto(download, m_friend.useravatar())) setAvatar(download->m_strLocalPath);
}
