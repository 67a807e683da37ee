/*
 * Adds the unread system messages and the unread friend messages into one number, and sets the
 * badge and its label from it.
 */
#include "Classes/Social/Common/UnreadBadge.h"

#include "Classes/State/CMsgManager.h"

#include <fmt/format.h>

namespace {

constexpr int kLargestCount = 9;

} // namespace

void showUnreadCount(engine::Node& badge, engine::Label& count) {
    const CMsgManager& messages = *CMsgManager::SharedMsgManager();
    const int unread = messages.GetUnReadSystemMessageCount() + messages.getFriendMessageUnreadCount();
    badge.setVisible(unread > 0);
    count.setVisible(unread > 0);
    // 9 is shown as it is; 10 and more become "9+".
    count.setText(unread > kLargestCount ? fmt::format("{}+", kLargestCount) : std::to_string(unread));
}
