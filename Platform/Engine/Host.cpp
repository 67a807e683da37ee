/*
 * Stores the current host and its listener, and puts a do-nothing object in the place of either
 * while it is null, so that callers get a usable reference without a check.
 */
#include "Platform/Engine/Host.h"

#include "Platform/Engine/Services/Log.h"

#include <atomic>

namespace engine {
namespace {

class NoListener : public HostListener {
    void CreateAvatarRet(const char*) override { drop(); }
    void SetStringByKey2(const char*, const char*, const char*) override { drop(); }
    static void drop() { log("A host result came before the launch and was dropped"); }
};

std::atomic<Host*> currentHost = nullptr;
std::atomic<HostListener*> currentListener = nullptr;

} // namespace

std::string Host::getStringByKey(const char*) {
    return {};
}
std::string Host::getStringByKey2(const char*, const char*) {
    return {};
}
std::string Host::getStringByKey3(const char*, const char*, const char*) {
    return {};
}
bool Host::myFindAvatarFileAtDisk(const char*) {
    return false;
}
bool Host::myExtraAction(int, int) {
    return false;
}

void setHost(Host* host) {
    // A reference taken from host() earlier still points at the former host, which must therefore
    // outlive its last use.
    currentHost = host;
}

Host& host() {
    static auto* const none = new Host;
    // Read once, so that a setHost on another thread cannot make the pointer null between the test
    // and the use.
    Host* const host = currentHost;
    return host ? *host : *none;
}

void setHostListener(HostListener* listener) {
    currentListener = listener;
}

HostListener& hostListener() {
    static auto* const none = new NoListener;
    HostListener* const listener = currentListener;
    return listener ? *listener : *none;
}

} // namespace engine
