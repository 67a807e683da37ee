/*
 * Posts a single form that names the application and the device's MAC address to the ad network;
 * no response handler is passed, so the outcome has no effect here.
 */
#include "Classes/AppFrame/App/AdActivation.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Device/InterfaceAddresses.h"
#include "Classes/AppFrame/Helpers/HttpHeaders.h"
#include "Platform/Engine/Services/HttpClient.h"

#include <fmt/format.h>

void limeiActivate() {
    engine::HttpClient::shared().send({
        .method = engine::HttpMethod::Post,
        .url = buildSettings().adNetworkService + "/adapi/limei_callback",
        .headers = formHeaders(),
        .body = fmt::format("appId={}&udid={}&returnFormat=1", buildSettings().adNetworkAppId, GetMACAddresses()),
    });
}
