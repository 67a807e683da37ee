// Steering the connections, and the two requests that open the way into the hall.
#include "Classes/Network/NetworkMsgSender.h"

#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Helpers/ClientVersion.h"
#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/Network/SeededHash.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Services/Settings.h"
#include "Platform/Threading/SocketAddress.h"
#include "Tarnwick/VorinPay.pb.h"

namespace {

// The servers expect these as they are.
constexpr uint32_t kServerListType = 1;
constexpr uint32_t kServerListDevice = 2;
constexpr char kServerListUuid[] = "xxx";
constexpr char kServerListVersion[] = "1.0";

void setLoginType(GameServer::LoginRequest& request, const std::string& loginType) {
    if (loginType == kLoginTypeGuest) {
        request.set_logintype(GameServer::LOGIN_TYPE_GUEST);
    } else if (loginType == kLoginTypeRegistered) {
        request.set_logintype(GameServer::LOGIN_TYPE_REGISTERED_USER);
    } else if (loginType == kLoginTypeNewUser) {
        request.set_logintype(GameServer::LOGIN_TYPE_REGISTER_NEW_USER);
        request.set_mobilenumber(DeviceBridge::sharedDevice()->getPhoneNo());
    }
}

void setDeviceFacts(GameServer::LoginRequest& request) {
    request.set_devicetype(GameServer::DEVICE_TYPE_0);
    request.set_deviceid(engine::Settings::shared().getString(UD_KEY_STR_UUID));
    request.set_devicetoken("");
    request.set_macaddress(DeviceBridge::sharedDevice()->getPhoneNoAndProvider());
    request.set_imei(DeviceBridge::sharedDevice()->getIMEI());
    request.set_securekey(seededHashText(request.macaddress() + buildSettings().loginKey + request.deviceid()));
}

} // namespace

void NetworkMsgSender::ConnectDispatch() {
    send(Command::ConnectDispatch);
}

// A name travels as it is, so that it is the network thread that waits for the look-up.
void NetworkMsgSender::ConnectRoom(const threading::SocketAddress& address) {
    GameServer::ConnectGameServer order;
    order.set_ip(address.host());
    order.set_port(address.port());
    send(Command::ConnectRoom, order);
}

void NetworkMsgSender::DisconnectRoomSocket() {
    send(Command::DisconnectRoom);
}

void NetworkMsgSender::ConnectTarnwick() {
    send(Command::ConnectTarnwick);
}

void NetworkMsgSender::GetTarnwickOrderID(const REQVorinPayConn& request) {
    send(Command::PayOrderRequest, request);
}

void NetworkMsgSender::OnAndroidJNIResponse(const GameServer::AndroidJNIResponse& result) {
    send(Command::HostResult, result);
}

void NetworkMsgSender::GetGameServerList() {
    PB::ClientLoginServerRequestGameServer request;
    request.set_type(kServerListType);
    request.add_requestgametypelist(Utility::getGameType());
    request.set_username("");
    request.set_password("");
    request.set_device(kServerListDevice);
    request.set_uuid(kServerListUuid);
    request.set_mac(DeviceBridge::sharedDevice()->getPhoneNoAndProvider());
    request.set_ver(kServerListVersion);
    request.set_key(seededHashText(request.mac() + buildSettings().serverListKey + request.uuid()));
    send(Command::GameServerListRequest, request);
}

void NetworkMsgSender::LoginGameServer(const std::string& loginType, const std::string& account,
                                       const std::string& password, const std::string& nickname) {
    if (account.empty()) return;

    GameServer::LoginRequest request;
    setLoginType(request, loginType);
    request.set_gametype(GameServer::GAME_TYPE_NONE);
    request.set_account(account);
    request.set_password(password);
    request.set_nickname(nickname);
    request.set_gender(GameServer::GENDER_1);
    request.set_version(kClientVersionNumber);
    setDeviceFacts(request);

    const CDataManager* data = CDataManager::sharedDataManager();
    request.set_channel(data->m_strDistriChannelID);
    request.set_channelid(leadingInt(data->m_strDistriChannelIDNew));
    send(Command::LoginRequest, request);
}

void NetworkMsgSender::SendOffline2OnlineRequest() {
    send(Command::Offline2OnlineRequest);
}
