// Records, in order, the posts of the notifications that it was told to watch.
//
//     NotificationLog posts{NOTIFICATION_UPDATE_MYINFO, NOTIFICATION_PRESENT_SCORE};
//     hall.send(Command::PresentScoreResponse, present);
//     EXPECT_EQ(posts.take(), (Posts{NOTIFICATION_UPDATE_MYINFO, with(NOTIFICATION_PRESENT_SCORE, present)}));
#pragma once

#include "Classes/Network/NetworkMsgData.h"

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A bare name stands for a post with neither a message nor a text.
struct Post {
    Post(const char* name, std::string payload = {}) : name(name), payload(std::move(payload)) {}
    bool operator==(const Post&) const = default;

    friend std::ostream& operator<<(std::ostream& stream, const Post& post) {
        return stream << post.name << (post.payload.empty() ? "" : " with ") << post.payload;
    }

    std::string name;
    std::string payload;
};
using Posts = std::vector<Post>;

inline Post with(const char* name, const google::protobuf::MessageLite& message) {
    return {name, message.GetTypeName() + " " + message.SerializePartialAsString()};
}

inline Post with(const char* name, const std::string& text) {
    return {name, '"' + text + '"'};
}

class NotificationLog final : public engine::Object {
public:
    NotificationLog(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            engine::NotificationCenter::shared().observe(
                *this, name, [this, name](engine::Object* payload) { m_posts.push_back(postOf(name, payload)); });
        }
    }

    // What was posted since the last call.
    Posts take() { return std::exchange(m_posts, {}); }

private:
    static Post postOf(const char* name, const engine::Object* payload) {
        if (const auto* message = messageOf<google::protobuf::MessageLite>(payload)) return with(name, *message);
        if (const auto* text = dynamic_cast<const engine::Text*>(payload)) return with(name, text->value);
        return name;
    }

    Posts m_posts;
};

// What `read` found on screen at each post of the notifications that it was told to watch. It hears a post after every
// observer that came before it, so a screen that redraws at the post already shows the new state there, and one that
// redraws once a frame still shows, at every post of the frame, what it showed before.
class ShownAtEachPost final : public engine::Object {
public:
    ShownAtEachPost(std::initializer_list<const char*> names, std::function<std::string()> read)
        : m_read(std::move(read)) {
        for (const char* name : names) {
            engine::NotificationCenter::shared().observe(*this, name,
                                                         [this](engine::Object*) { m_shown.push_back(m_read()); });
        }
    }

    // What was read since the last call.
    std::vector<std::string> take() { return std::exchange(m_shown, {}); }

private:
    std::function<std::string()> m_read;
    std::vector<std::string> m_shown;
};
