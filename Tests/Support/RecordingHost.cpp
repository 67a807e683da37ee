/*
 * Stores the engine's calls in a list and looks up a handler by key for the reply, so a test can
 * script the answers and later compare what was asked. The string getters and myExtraAction all go
 * through respond, which records first and answers second. Results travel the other way through
 * callBack, on a short-lived thread. One mutex guards both the handlers and the recorded calls.
 */
#include "Tests/Support/RecordingHost.h"

#include <filesystem>
#include <iomanip>
#include <thread>

namespace {

// Keeps null apart from an empty text: null becomes absent, while "" stays a present, empty value,
// and the two compare unequal in a HostCall.
std::optional<std::string> valueOf(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

} // namespace

// An absent value prints as a dash, so a key with the single value 7 reads: canceltournamentalarm
// "7" -
std::ostream& operator<<(std::ostream& stream, const HostCall& call) {
    stream << call.key;
    for (const auto& value : {call.value1, call.value2}) value ? stream << ' ' << std::quoted(*value) : stream << " -";
    return stream;
}

RecordingHost::RecordingHost(const std::string& avatarFolder) {
    std::filesystem::create_directories(avatarFolder);
    answer("AvatarPath", avatarFolder);
    answer("PNP", kIdentity);
    answer("PhoneNo", kPhoneNumber);
    answer("deviceversion", kDevice);
    answer("osversion", kOsVersion);
    answer("IMEI", kImei);
    answer("macAddress", kMacAddress);
    answer("districhannelid", kChannel);
    answer("districhannelidnew", kChannelNumber);
    // Comes last, so that the answers above are in place before the engine can ask.
    engine::setHost(this);
}

RecordingHost::~RecordingHost() {
    engine::setHost(nullptr);
}

void RecordingHost::answer(const std::string& key, std::string text) {
    handle(key, [text = std::move(text)](const HostCall&) { return text; });
}

void RecordingHost::handle(const std::string& key, Handler handler) {
    const std::lock_guard lock(m_mutex);
    m_handlers[key] = std::move(handler);
}

void RecordingHost::sendResult(const std::string& key, const std::string& value1, const std::string& value2) {
    callBack([&] { engine::hostListener().SetStringByKey2(key.c_str(), value1.c_str(), value2.c_str()); });
}

void RecordingHost::pickPicture(const std::string& path) {
    callBack([&] { engine::hostListener().CreateAvatarRet(path.c_str()); });
}

void RecordingHost::callBack(const std::function<void()>& callback) {
    // The join keeps the caller's strings, which the callback captures by reference, alive until
    // it is done.
    std::thread(callback).join();
    // A result sent by a handler waits for the next frame, since the client is still inside its call.
    if (afterResult && !m_answering) afterResult();
}

std::vector<HostCall> RecordingHost::calls() const {
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

std::vector<HostCall> RecordingHost::calls(const std::string& key) const {
    std::vector<HostCall> found = calls();
    std::erase_if(found, [&](const HostCall& call) { return call.key != key; });
    return found;
}

std::vector<std::string> RecordingHost::events() const {
    std::vector<std::string> names;
    for (const HostCall& call : calls("statistical")) names.push_back(call.value1.value_or(""));
    return names;
}

void RecordingHost::forgetCalls() {
    const std::lock_guard lock(m_mutex);
    m_calls.clear();
}

std::string RecordingHost::getStringByKey(const char* key) {
    return respond({key});
}

std::string RecordingHost::getStringByKey2(const char* key, const char* value1) {
    return respond({key, valueOf(value1)});
}

std::string RecordingHost::getStringByKey3(const char* key, const char* value1, const char* value2) {
    return respond({key, valueOf(value1), valueOf(value2)});
}

bool RecordingHost::myFindAvatarFileAtDisk(const char* path) {
    // With an error code, a path that cannot be examined gives false instead of an exception.
    std::error_code error;
    return path && std::filesystem::is_regular_file(path, error);
}

bool RecordingHost::myExtraAction(int first, int second) {
    respond({kExtraAction, std::to_string(first), std::to_string(second)});
    return true;
}

std::string RecordingHost::respond(const HostCall& call) {
    std::unique_lock lock(m_mutex);
    m_calls.push_back(call);
    // A copy taken under the lock. The handler then runs unlocked, so it may itself call calls()
    // or replace its own answer without a deadlock. An unknown key yields an empty handler, hence
    // an empty text.
    const Handler handler = m_handlers[call.key];
    lock.unlock();
    if (!handler) return {};

    m_answering = true;
    std::string text = handler(call);
    m_answering = false;
    return text;
}
