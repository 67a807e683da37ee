/*
 * Compares the friend count with a fixed limit before it asks FriendsManager to add the user, and
 * shows a toast either way.
 */
#include "Classes/Social/Common/FriendInvitation.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/State/FriendsManager.h"

namespace {

constexpr int kMostFriends = 200;
constexpr int kToastSeconds = 3;

} // namespace

void inviteFriend(std::uint64_t userID, const char* refusal) {
    FriendsManager& friends = *FriendsManager::sharedFriendsManager();
    // With 199 friends the request still goes out; with 200 it does not.
    if (friends.get_my_friends_count() >= kMostFriends) {
        TipLayer::showTip(localized(refusal), kToastSeconds, true, false);
        return;
    }
    friends.add_user_as_friend(userID);
    TipLayer::showTip(localized("Friend invitation sent"), kToastSeconds, false, false);
}
