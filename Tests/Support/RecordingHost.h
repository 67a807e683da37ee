// The host activity of a test: records every call, and answers as the test has told it.
#pragma once

#include "Platform/Engine/Host.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A value that was not passed, or was null, is absent: `HostCall{"canceltournamentalarm", "7"}`.
struct HostCall {
    std::string key;
    std::optional<std::string> value1;
    std::optional<std::string> value2;

    bool operator==(const HostCall&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const HostCall& call);
};

class RecordingHost final : public engine::Host {
public:
    using Handler = std::function<std::string(const HostCall&)>;

    // The key under which myExtraAction is recorded, with its two numbers as the values.
    static constexpr char kExtraAction[] = "myExtraAction";

    // The device that the host describes until told otherwise.
    static constexpr char kIdentity[] = "9876543210-test";
    static constexpr char kPhoneNumber[] = "9876543210";
    static constexpr char kDevice[] = "Test Phone";
    static constexpr char kOsVersion[] = "4.4";
    static constexpr char kImei[] = "350000000000006";
    static constexpr char kMacAddress[] = "02:00:00:00:00:01";
    static constexpr char kChannel[] = "store";
    static constexpr char kChannelNumber[] = "37";

    // Installs itself as the engine's host.
    explicit RecordingHost(const std::string& avatarFolder);
    ~RecordingHost() override;

    // Any other key gets an empty text.
    void answer(const std::string& key, std::string text);
    void handle(const std::string& key, Handler handler);

    // The two callbacks, each made from another thread. The client has acted on it when the call returns.
    void sendResult(const std::string& key, const std::string& value1 = "", const std::string& value2 = "");
    void pickPicture(const std::string& path);

    // Oldest first.
    std::vector<HostCall> calls() const;
    std::vector<HostCall> calls(const std::string& key) const;
    // The names of the usage events counted.
    std::vector<std::string> events() const;
    void forgetCalls();

    // Lets the client act on a result.
    std::function<void()> afterResult;

private:
    std::string getStringByKey(const char* key) override;
    std::string getStringByKey2(const char* key, const char* value1) override;
    std::string getStringByKey3(const char* key, const char* value1, const char* value2) override;
    bool myFindAvatarFileAtDisk(const char* path) override;
    bool myExtraAction(int first, int second) override;

    std::string respond(const HostCall& call);
    void callBack(const std::function<void()>& callback);

    mutable std::mutex m_mutex;
    std::map<std::string, Handler> m_handlers;
    std::vector<HostCall> m_calls;
    std::atomic<bool> m_answering = false;
};
