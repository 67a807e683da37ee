#include "Classes/AppFrame/Device/DeviceBridge.h"

#include "Classes/Network/NetworkMsgSender.h"
#include "ClientGameServer/clientgameserver.pb.h"
#include "Platform/Engine/Host.h"

DeviceBridge* DeviceBridge::sharedDevice() {
    // Never destroyed: the host may still call back while the process exits.
    static auto* const instance = new DeviceBridge;
    return instance;
}

std::string DeviceBridge::getStringByKey(const std::string& key) {
    return engine::host().getStringByKey(key.c_str());
}

std::string DeviceBridge::getStringByKey2(const std::string& key, const std::string& value1) {
    return engine::host().getStringByKey2(key.c_str(), value1.c_str());
}

std::string DeviceBridge::getStringByKey3(const std::string& key, const std::string& value1,
                                          const std::optional<std::string>& value2) {
    return engine::host().getStringByKey3(key.c_str(), value1.c_str(), value2 ? value2->c_str() : nullptr);
}

bool DeviceBridge::myFindFileAtDisk(const std::string& path) {
    return engine::host().myFindAvatarFileAtDisk(path.c_str());
}

void DeviceBridge::myExtraAction(int action, int argument) {
    engine::host().myExtraAction(action, argument);
}

void DeviceBridge::CreateAvatarRet(const std::string& path) {
    J2CStringRet(kHostResultAvatarCreated, path, "");
}

void DeviceBridge::J2CStringRet(const std::string& key, const std::string& value1, const std::string& value2) {
    GameServer::AndroidJNIResponse result;
    result.set_key(key);
    result.set_value1(value1);
    result.set_value2(value2);
    NetworkMsgSender::sharedNetworkMsgSender()->OnAndroidJNIResponse(result);
}
