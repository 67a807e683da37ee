#include "Hosts/Desktop/Activity/DesktopActivity.h"

#include "Hosts/Desktop/Activity/Browser.h"
#include "Hosts/Desktop/Activity/Payments.h"
#include "Hosts/Desktop/Activity/Portrait.h"
#include "Hosts/Desktop/JsonLine.h"
#include "Hosts/Desktop/Window.h"
#include "Platform/Engine/Services/Log.h"

#include <sys/utsname.h>

#include <filesystem>
#include <thread>
#include <utility>

namespace desktop {
namespace {

using namespace std::chrono_literals;

constexpr int kPickPictureAction = 1;
// As on a phone, an answer comes when the call that asked for it has long returned.
constexpr auto kAnswerDelay = 100ms;

std::string operatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "Linux";
}

// Four digits that tell two players at one hall apart.
std::string numbered(std::string_view name, const std::string& id) {
    return fmt::format("{} {:04}", name, std::stoull(id) % 10000);
}

std::map<std::string, std::string> factsOf(const DeviceIdentity& identity, const std::string& avatarFolder) {
    return {
        {"osversion", operatingSystem()},
        // The hall takes this for a guest's first nickname.
        {"deviceversion", numbered("Guest", identity.socialUserId())},
        {"PNP", "desktop" + identity.serial()},
        {"IMEI", identity.serial()},
        {"UniId", identity.serial()},
        {"macAddress", identity.macAddress()},
        {"PhoneNo", ""},
        {"Provider", ""},
        {"MallVersion", ""},
        {"districhannelid", "desktop"},
        {"districhannelidnew", "0"},
        {"AvatarPath", avatarFolder},
    };
}

void callListener(const HostCall& result) {
    engine::hostListener().SetStringByKey2(result.key.c_str(), result.value1.c_str(), result.value2.c_str());
}

} // namespace

DesktopActivity::DesktopActivity(Window& window, const DeviceIdentity& identity, std::string avatarFolder)
    : m_window(window), m_facts(factsOf(identity, avatarFolder)), m_socialUserId(identity.socialUserId()),
      m_avatarFolder(std::move(avatarFolder)) {
    engine::setHost(this);
}

DesktopActivity::~DesktopActivity() {
    engine::setHost(nullptr);
}

std::string DesktopActivity::getStringByKey(const char* key) {
    return getStringByKey3(key, nullptr, nullptr);
}

std::string DesktopActivity::getStringByKey2(const char* key, const char* value1) {
    return getStringByKey3(key, value1, nullptr);
}

std::string DesktopActivity::getStringByKey3(const char* key, const char* value1, const char* value2) {
    const HostCall call{key ? key : "", value1 ? value1 : "", value2 ? value2 : ""};
    record(call);
    if (const auto fact = m_facts.find(call.key); fact != m_facts.end()) return fact->second;
    perform(call);
    return {};
}

bool DesktopActivity::myFindAvatarFileAtDisk(const char* path) {
    std::error_code error;
    return path && std::filesystem::is_regular_file(path, error);
}

bool DesktopActivity::myExtraAction(int action, int argument) {
    record({"myExtraAction", std::to_string(action), std::to_string(argument)});
    if (action != kPickPictureAction) return false;

    m_photoWanted = true;
    if (m_portrait.empty()) {
        engine::log("Host: drop a picture on the window, or start with --photo");
        m_window.setHint("drop a picture on this window");
    } else {
        deliverPhoto();
    }
    return true;
}

void DesktopActivity::perform(const HostCall& call) {
    if (call.key == "openurlbybrowserview" || call.key == "gotogoogleplaystore") {
        openPage(call.value1);
    } else if (call.key == "loginasfacebook") {
        logInSocially();
    } else if (call.key == "statistical") {
        engine::log("Host: usage event {}", call.value1);
    } else if (call.key == "setphonevibrator") {
        engine::log("Host: vibration {}", call.value1 == "0" ? "off" : "on");
    } else if (call.key == "settournamentalarm") {
        engine::log("Host: alarm for tournament {} in {} s", call.value1, call.value2);
    } else if (call.key == "canceltournamentalarm") {
        engine::log("Host: alarm for tournament {} cancelled", call.value1);
    } else if (const std::optional<HostCall> result = simulatePayment(call)) {
        engine::log("Host: simulated payment through {}", call.key);
        answerLater([result] { callListener(*result); });
    } else {
        // Without the values, which may be card data.
        engine::log("Host: {} does nothing on the desktop", call.key);
    }
}

void DesktopActivity::openPage(const std::string& address) const {
    if (m_window.isHeadless()) {
        engine::log("Host: a page is not opened when headless");
    } else {
        openInBrowser(address);
    }
}

void DesktopActivity::logInSocially() {
    engine::log("Host: simulated social login");
    Json::Value user;
    user["userId"] = m_socialUserId;
    user["userName"] = numbered("Player", m_socialUserId);
    // The client uploads the picture, so it must be a local file.
    const HostCall result{"LoginFacebookSuccess", toJsonLine(user),
                          m_portrait.empty() ? saveBlankPortrait(m_avatarFolder) : m_portrait};
    answerLater([result] { callListener(result); });
}

bool DesktopActivity::offerPhoto(const std::string& path) {
    std::string portrait = savePortraitOf(path, m_avatarFolder);
    if (portrait.empty()) return false;
    m_portrait = std::move(portrait);
    if (m_photoWanted) deliverPhoto();
    return true;
}

void DesktopActivity::deliverPhoto() {
    m_photoWanted = false;
    m_window.setHint("");
    answerLater([path = m_portrait] { engine::hostListener().CreateAvatarRet(path.c_str()); });
}

void DesktopActivity::answerLater(std::function<void()> answer) {
    std::erase_if(m_answers, [](const auto& sent) { return sent.wait_for(0s) == std::future_status::ready; });
    m_answers.push_back(std::async(std::launch::async, [answer = std::move(answer)] {
        std::this_thread::sleep_for(kAnswerDelay);
        answer();
    }));
}

void DesktopActivity::sendResult(const HostCall& result) {
    std::thread(callListener, result).join();
}

void DesktopActivity::recordCalls() {
    const std::lock_guard lock(m_callsMutex);
    m_calls.emplace();
}

void DesktopActivity::record(const HostCall& call) {
    const std::lock_guard lock(m_callsMutex);
    if (m_calls) m_calls->push_back(call);
}

std::vector<HostCall> DesktopActivity::takeCalls() {
    const std::lock_guard lock(m_callsMutex);
    return m_calls ? std::exchange(*m_calls, {}) : std::vector<HostCall>();
}

} // namespace desktop
