// The game server's word of a payment, and the exchange with the pay-order server.
#include "Classes/Network/Handlers/Routes.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Dialogs/CCurtainDownMsg.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"
#include "GameServerMiddleLayerServer/gameservermiddlelayerserver.pb.h"
#include "Platform/Engine/Services/Md5.h"
#include "Tarnwick/VorinPay.pb.h"

namespace {

constexpr float kBannerSlideSeconds = 1.0F;
constexpr float kBannerStaySeconds = 1.5F;

// How the pay-order server knows this client.
constexpr int32_t kPayGameID = 1001;
constexpr char kPayChannel[] = "vorin";
constexpr float kPayVersion = 1.0F;
constexpr char kPayClientVersion[] = "100";

void onPayment(const MiddleLayerServer::PaySuccessNotify& payment) {
    CDataManager& data = clientState();
    data.UpdateMyTableUserInfo(payment);
    if (!data.isMe(payment.userid())) return;

    const bool isPurchase = payment.has_type() && payment.type() == MiddleLayerServer::PROPERTY_CHANGE_PURCHASE;
    if (isPurchase && payment.has_newcouponnum()) data.m_MyUserInfo.m_iCoupon = payment.newcouponnum();
    postNotification(NOTIFICATION_UPDATE_MYINFO);
    if (isPurchase) postNotification(NOTIFICATION_PAYSUCCEEDED);
    if (isPurchase || !payment.has_type()) {
        CCurtainDownMsg::showMsg(localized("Payment Successful"), kBannerSlideSeconds, kBannerStaySeconds,
                                 kBannerSlideSeconds);
    }
}

void onPurchaseInfoChanged() {
    postNotification(NOTIFICATION_PRODUCT_PURCHASEINFOCHANGE);
}

void onPayOrderServerConnected() {
    const CDataManager& data = clientState();
    // That server knows a user by the low 32 bits of the id, with a sign.
    const std::string user = std::to_string(static_cast<int32_t>(data.m_MyUserInfo.m_uUserID));

    REQVorinPayConn request;
    request.set_username(user);
    request.set_rolename(user);
    request.set_gameid(kPayGameID);
    request.set_paytype(data.m_strPayType);
    request.set_payinfo1("");
    request.set_payinfo2("");
    request.set_payinfo3(data.m_strPayInfo3);
    request.set_token(engine::md5Hex(user + buildSettings().payTokenFirst + buildSettings().payTokenSecond));
    request.set_channelid(kPayChannel);
    request.set_version(kPayVersion);
    request.set_clientversion(kPayClientVersion);
    NetworkMsgSender::sharedNetworkMsgSender()->GetTarnwickOrderID(request);
}

void onPayOrder(const ACKVorinPayConn& answer) {
    if (answer.ackresult() == 0) postMessage(NOTIFICATION_GET_ORDERID_SCUCESS, answer);
}

} // namespace

void addPaymentRoutes(MessageRouter& router) {
    router.route(Command::PaySuccessNotify, onPayment);
    router.route(Command::PurchaseInfoChanged, onPurchaseInfoChanged);
    router.route(Command::TarnwickConnected, onPayOrderServerConnected);
    router.route(Command::PayOrderResponse, onPayOrder);
}
