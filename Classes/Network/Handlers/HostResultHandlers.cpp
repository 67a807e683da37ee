// What the host activity and the avatar upload report, by key.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Network/PaymentReports.h"
#include "Classes/Network/SeededHash.h"
#include "Classes/State/ClientState.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Services/Log.h"

#include <optional>
#include <string_view>

namespace {

using Result = GameServer::AndroidJNIResponse;

// The outcome is in value1 and what to report in value2; anything but the exact text "success" is
// dropped without a report.
void onCarrierBilling(const Result& result) {
    if (result.value1() == "success") reportCarrierBilling(result.value2());
}

// No outcome is checked, because the route's key already stands for a purchase that succeeded.
void onStorePurchase(const Result& result) {
    reportStorePurchase(result.value2());
}

void onAvatarCreated(const Result& result) {
    // The path lives only until this handler returns, so a listener that needs it later must copy
    // the text, not keep the pointer.
    engine::Text path(result.value1());
    engine::NotificationCenter::shared().post(NOTIFICATION_AVATAR_SELECT_SUCESS, &path);
}

// The server already has the picture, and fills in its address itself.
void onAvatarUploaded(const Result&) {
    const uint64_t myID = clientState().m_MyUserInfo.m_uUserID;
    NetworkMsgSender::sharedNetworkMsgSender()->ModifyUserInfo(myID, {{GameServer::USER_FIELD_AVATAR_URL, ""}});
}

void onExit(const Result&) {
    engine::Director::shared().end();
}

struct SocialProfile {
    std::string userID;
    std::string userName;
};

void onSocialLogin(const Result& result) {
    // Empty when value1 does not parse or a field has another shape than the one asked for; the
    // login then ends without a notification.
    const std::optional<SocialProfile> profile = readReply(result.value1(), [](const JsonValue& fields) {
        return SocialProfile{fields["userId"].asString(), fields["userName"].asString()};
    });
    // Without an id everybody would share the account named by the suffix alone.
    if (!profile || profile->userID.empty()) return;
    engine::log("strUserId = {} \n strUserName = {} \n strHeadUrl = {}", profile->userID, profile->userName,
                result.value2());

    CDataManager& data = clientState();
    data.m_strFacebookHeadUrl = result.value2();
    data.m_strFacebookUserName = profile->userName;
    data.m_strFacebookAccount = profile->userID + buildSettings().socialAccountSuffix;
    // Hashed from the finished account, suffix included, so the account has to be set first. The
    // notification comes last because it carries none of these values.
    data.m_strFacebookPassword = seededHashText(data.m_strFacebookAccount);
    postNotification(NOTIFICATION_FACEBOOK_LOGIN);
}

struct KeyRoute {
    std::string_view key;
    void (*handler)(const Result&);
};

// A new kind of host result needs a row here, not a route: they all arrive as Command::HostResult
// and differ by key.
constexpr KeyRoute kKeyRoutes[] = {
    {"wpayresult", onCarrierBilling},
    {kHostResultAvatarCreated, onAvatarCreated},
    {kHostResultAvatarUploaded, onAvatarUploaded},
    {"EXITGAME", onExit},
    {"GOOGLEOnPurchaseSucceeded", onStorePurchase},
    {"LoginFacebookSuccess", onSocialLogin},
};

void onHostResult(const Result& result) {
    // A key without a row is ignored. The loop goes on after a match, so two rows with the same
    // key would both run, in table order.
    for (const KeyRoute& route : kKeyRoutes) {
        if (route.key == result.key()) route.handler(result);
    }
}

} // namespace

void addHostResultRoutes(MessageRouter& router) {
    router.route(Command::HostResult, onHostResult);
}
