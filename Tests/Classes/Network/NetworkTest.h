// The client's network half against the scripted hall. Unless a test launches the client, no screen is there to react.
#pragma once

#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/CDataManager.h"
#include "Tests/Support/ClientTest.h"
#include "Tests/Support/NotificationLog.h"

#include <variant>

// The wire encoding by field number, written out here so that a test can pin bytes without the generated code.
struct Field {
    int number;
    std::variant<int64_t, std::string> value;
};

inline std::string varint(uint64_t value) {
    std::string bytes;
    for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
    return bytes + static_cast<char>(value);
}

inline std::string wire(std::initializer_list<Field> fields) {
    std::string bytes;
    for (const Field& field : fields) {
        const auto* text = std::get_if<std::string>(&field.value);
        bytes += varint(static_cast<uint64_t>(field.number) << 3 | (text ? 2 : 0));
        bytes += text ? varint(text->size()) + *text : varint(static_cast<uint64_t>(std::get<int64_t>(field.value)));
    }
    return bytes;
}

class NetworkTest : public ClientTest {
protected:
    using Server = ScriptedHall::Server;

    static constexpr int64_t kMe = ScriptedHall::kMyUserID;
    static constexpr int64_t kRavi = 5'000'000'002;

    void receive(uint32_t command, const std::string& body) {
        hall.sendBytes(ScriptedHall::frame(static_cast<Command>(command), body));
    }

    static std::string userBytes(int64_t id) { return ScriptedHall::user(id, "Someone").SerializeAsString(); }

    // Table 7 of the normal game, with me on seat 1 and Ravi on seat 2.
    static std::string tableBytes() {
        return wire({{1, 257},
                     {2, 7},
                     {3, 5},
                     {4, wire({{1, 1}, {2, userBytes(kMe)}})},
                     {4, wire({{1, 2}, {2, userBytes(kRavi)}})}});
    }

    void sitDown() {
        hall.logIn();
        receive(20030, wire({{1, 0}, {2, tableBytes()}}));
        hall.forgetRequests();
        receiver.ClearGameLogicData();
    }

    NetworkMsgSender& sender = *NetworkMsgSender::sharedNetworkMsgSender();
    NetworkMsgReceiver& receiver = *NetworkMsgReceiver::sharedNetworkMsgReceiver();
    CDataManager& data = *CDataManager::sharedDataManager();
    const SuserFullInfo& me = data.m_MyUserInfo;
};
