/*
 * Builds a row's fixed parts once and refills the changing ones for each friend request it is
 * given. The constructor adds the children under tags, and show() finds them again by these tags
 * to set the head, the name and the chips. show() also remembers the message, so that the message
 * centre can ask which row a pressed button belongs to and then take the message from that row.
 */
#include "Classes/Social/Messages/SysMsgListTableViewCell.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Social/Common/SocialPopup.h"
#include "Classes/Social/Common/UserDetails.h"
#include "Classes/State/CMsgManager.h"

using namespace engine;

namespace {

constexpr FoolImage kBackground{"img_msgcenter_msglist_item_bg.png", {134, 37}};
constexpr FoolText kTitle{"add friend request", kSocialTextColor, 14, {134, 61}, {180, 15}};
constexpr FoolImage kHead{{}, {14, 14}};
constexpr FoolText kName{"", kSocialCaptionColor, 12, {95, 34}, {81, 15}};
constexpr FoolText kChips = kName.at({95, 16});
constexpr FoolButton kAcceptButton{"bn_msgcenter_accept_s01.png", {240, 26}};
constexpr FoolButton kDenyButton{"bn_msgcenter_deny_s01.png", {190, 26}};

constexpr int kContentZOrder = 1;
// Counting goes on from 109, so the name is 110, the chips 111, and the accept and deny buttons
// 112 and 113.
enum Tag { kTitleTag = 100, kHeadTag = 109, kNameTag, kChipsTag, kAcceptButtonTag, kDenyButtonTag };

} // namespace

SysMsgListTableViewCell::SysMsgListTableViewCell(MenuCallback onAccept, MenuCallback onDeny) {
    addChild(makeSprite(kBackground));
    // The title is the same for each request, so show() leaves it alone.
    addChild(makeLabel(kTitle), kContentZOrder, kTitleTag);
    addChild(makeRowAvatar(kHead), kContentZOrder, kHeadTag);
    addChild(makeLabel(kName, Align::Left), kContentZOrder, kNameTag);
    addChild(makeLabel(kChips, Align::Left), kContentZOrder, kChipsTag);
    addChild(makeButton(kAcceptButton, std::move(onAccept)), kContentZOrder, kAcceptButtonTag);
    addChild(makeButton(kDenyButton, std::move(onDeny)), kContentZOrder, kDenyButtonTag);
}

void SysMsgListTableViewCell::show(const SSystemMessage& message) {
    // Only the address is kept. A reused row takes the new message here, and its buttons then
    // answer that one.
    m_pMessage = &message;
    const uint64_t askerID = message.m_addFriendRequest.useridadd();
    const GameServer::BasicUserInfo& asker = message.m_addFriendRequest.userinfoadd();

    // The head is tested for null, while the labels are taken to be there.
    if (auto* head = childByTag<AvatarControl>(kHeadTag)) {
        head->setAvatarWithUrl(asker.useravatar(), AvatarControl::headPictureOf(askerID, asker.avatarindex()));
    }
    childByTag<Label>(kNameTag)->setText(nameOrID(asker, askerID));
    childByTag<Label>(kChipsTag)->setText(localized("Chips") + ":" + Utility::GetSimpleNum(asker.userscore(), false));
}

bool SysMsgListTableViewCell::isAnswerButton(const MenuItem& item, bool accept) const {
    // The tag is on the menu that makeButton returns, not on the item that is pressed, so the
    // item's parent is compared.
    return item.parent() == childByTag(accept ? kAcceptButtonTag : kDenyButtonTag);
}
