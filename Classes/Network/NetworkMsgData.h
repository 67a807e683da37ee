// The payload of a notification about a received message. Both live only during the post: copy what you keep.
#pragma once

#include "Platform/Engine/Core/NotificationCenter.h"

#include <google/protobuf/message_lite.h>

#include <string_view>

class NetworkMsgData final : public engine::Object {
public:
    NetworkMsgData() = default;
    explicit NetworkMsgData(const google::protobuf::MessageLite& message) : m_pMsg(&message) {}

    const google::protobuf::MessageLite* m_pMsg = nullptr;
};

// Null when the notification came without a payload, or with anything but a `Message`.
template <class Message>
const Message* messageOf(const engine::Object* payload) {
    const auto* data = dynamic_cast<const NetworkMsgData*>(payload);
    return data ? dynamic_cast<const Message*>(data->m_pMsg) : nullptr;
}

inline void postMessage(std::string_view notification, const google::protobuf::MessageLite& message) {
    NetworkMsgData data(message);
    engine::NotificationCenter::shared().post(notification, &data);
}

inline void postNotification(std::string_view notification) {
    engine::NotificationCenter::shared().post(notification);
}

// Has `observer` called with the message of each such notification, and not at all when there is none of that class:
//     observeMessage(*this, NOTIFICATION_GAMESERVER_QUICKSTART_RESPONSE, &CMainMenu::OnQuickStart);
template <class Observer, class Message>
void observeMessage(engine::Object& observer, std::string_view notification, void (Observer::*method)(const Message&)) {
    auto* target = static_cast<Observer*>(&observer);
    engine::NotificationCenter::shared().observe(observer, notification, [target, method](engine::Object* payload) {
        if (const auto* message = messageOf<Message>(payload)) (target->*method)(*message);
    });
}
