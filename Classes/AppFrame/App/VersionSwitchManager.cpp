/*
 * Keeps whether the ad wall is on for this build. The first use compares a saved marker with this
 * build's own: a match turns the wall on at once, and otherwise a query goes out whose answer
 * arrives later in a callback. Only "on" is saved, so after an "off" the next start asks again.
 */
#include "Classes/AppFrame/App/VersionSwitchManager.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Helpers/ClientVersion.h"
#include "Classes/AppFrame/Helpers/HttpHeaders.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Platform/Engine/Services/HttpClient.h"
#include "Platform/Engine/Services/Settings.h"

#include <fmt/format.h>

namespace {

constexpr int kAppId = 17;
constexpr int kMajorVersion = 0;

std::shared_ptr<VersionSwitchManager> s_pInstance;

std::string markerOfThisBuild() {
    // Client version 25 would give "17_0_25". A new version number no longer matches the saved
    // marker, so the service is asked again.
    return fmt::format("{}_{}_{}", kAppId, kMajorVersion, kClientVersionNumber);
}

} // namespace

VersionSwitchManager* VersionSwitchManager::sharedVersionSwitchManager() {
    if (!s_pInstance) {
        s_pInstance = std::make_shared<VersionSwitchManager>();
        // Kept out of the constructor because the query calls shared_from_this, which works only
        // once a shared_ptr owns the object.
        s_pInstance->init();
    }
    return s_pInstance.get();
}

void VersionSwitchManager::destroy() {
    s_pInstance.reset();
}

void VersionSwitchManager::setAdWallEnabled(bool enabled) {
    m_bAdWallEnabled = enabled;
    saveAdWallEnabled();
}

void VersionSwitchManager::init() {
    loadAdWallEnabled();
}

void VersionSwitchManager::loadAdWallEnabled() {
    m_bAdWallEnabled = engine::Settings::shared().getString(UD_KEY_STRING_ADWALL_VERSION_ON) == markerOfThisBuild();
    if (!m_bAdWallEnabled) queryAdWallEnabled();
}

void VersionSwitchManager::saveAdWallEnabled() const {
    if (m_bAdWallEnabled) engine::Settings::shared().setString(UD_KEY_STRING_ADWALL_VERSION_ON, markerOfThisBuild());
}

void VersionSwitchManager::queryAdWallEnabled() {
    const std::string url = fmt::format("{}/api/check?appid={}&v1={}&v2={}", buildSettings().switchService, kAppId,
                                        kMajorVersion, kClientVersionNumber);
    // The callback owns a reference, so the object outlives destroy() until the answer has been
    // handled.
    engine::HttpClient::shared().send(
        {.url = url, .headers = formHeadersWithAgent()},
        [self = shared_from_this()](const engine::HttpResponse& response) { self->onAdWallResponse(response); });
}

void VersionSwitchManager::onAdWallResponse(const engine::HttpResponse& response) {
    // A failed request leaves the switch as it was, and a body other than exactly "1" means off.
    if (response.succeeded) setAdWallEnabled(response.body == "1");
}
