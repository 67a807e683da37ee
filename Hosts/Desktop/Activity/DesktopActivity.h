// Stands in for the phone's host activity. Facts, web pages and pictures are real; the social login and the payment
// channels are simulated; alarms, vibration and usage counts are only logged.
#pragma once

#include "Hosts/Desktop/Activity/DeviceIdentity.h"
#include "Hosts/Desktop/Activity/HostCall.h"
#include "Platform/Engine/Host.h"

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace desktop {

class Window;

class DesktopActivity final : public engine::Host {
public:
    // Installs itself as the engine's host. `avatarFolder` ends in "/".
    DesktopActivity(Window& window, const DeviceIdentity& identity, std::string avatarFolder);
    ~DesktopActivity() override;

    // Answers the client's open request for a picture, and is the picture that later requests get.
    // False when the file is no picture.
    bool offerPhoto(const std::string& path);
    // Hands a result to the client from another thread, and returns once the client has it.
    static void sendResult(const HostCall& result);

    // From here on the calls are kept until they are taken.
    void recordCalls();
    std::vector<HostCall> takeCalls();

    std::string getStringByKey(const char* key) override;
    std::string getStringByKey2(const char* key, const char* value1) override;
    std::string getStringByKey3(const char* key, const char* value1, const char* value2) override;
    bool myFindAvatarFileAtDisk(const char* path) override;
    bool myExtraAction(int action, int argument) override;

private:
    void record(const HostCall& call);
    void perform(const HostCall& call);
    void openPage(const std::string& address) const;
    void logInSocially();
    void deliverPhoto();
    void answerLater(std::function<void()> answer);

    Window& m_window;
    const std::map<std::string, std::string> m_facts;
    const std::string m_socialUserId;
    const std::string m_avatarFolder;
    std::string m_portrait;
    bool m_photoWanted = false;
    std::vector<std::future<void>> m_answers;

    std::mutex m_callsMutex;
    std::optional<std::vector<HostCall>> m_calls;
};

} // namespace desktop
