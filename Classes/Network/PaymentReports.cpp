#include "Classes/Network/PaymentReports.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Platform/Engine/Services/HttpClient.h"
#include "Platform/Engine/Services/Settings.h"
#include "Platform/Engine/Widgets/MessageBox.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>

namespace {

constexpr long kTimeoutSeconds = 100;
constexpr int kFirstRefusalStatus = 400;
constexpr char kConnectionClose[] = "Connection: close";
constexpr const char* kBillingFields[] = {"bookNo", "price", "mscCode", "mscName", "showMsg", "payCode"};

void showFailure(const std::string& advice) {
    engine::showMessageBox(localized("Failed purchase"), advice);
}

// Sent on the caller's thread, which waits for the answer. Any answer counts but a refusal with an error status;
// a report that could not even be set up is not the service's failure, and is not shown. A redirect is an answer too:
// followed, it would hand the purchase to whatever host it names. The reply is never read, so none is kept, and no
// length of it can fail the report.
void report(engine::HttpRequest request, const std::string& advice) {
    request.timeoutSeconds = kTimeoutSeconds;
    request.followsRedirects = false;
    request.keepsBody = false;
    const engine::HttpResponse response = engine::HttpClient::perform(std::move(request));
    if (response.started && (!response.completed || response.status >= kFirstRefusalStatus)) showFailure(advice);
}

} // namespace

uint64_t storedUserID() {
    const double id = engine::Settings::shared().getDouble(UD_KEY_STR_UNIID);
    return id >= 0 && id < 0x1p64 ? static_cast<uint64_t>(id) : 0;
}

void reportCarrierBilling(const std::string& billing) {
    const std::optional<std::string> url = readReply(billing, [](const JsonValue& fields) {
        std::string read =
            fmt::format("{}/pay/zidizeclient?userid={}", buildSettings().carrierBillingService, storedUserID());
        for (const char* name : kBillingFields) {
            read += fmt::format("&{}={}", name, percentEncode(fields[name].asString()));
        }
        return read + "&appCode=" + percentEncode(buildSettings().carrierAppCode);
    });
    if (!url) return;

    report({.url = *url, .headers = {kConnectionClose}}, localized("Service phone number"));
}

void reportStorePurchase(const std::string& purchase) {
    // The purchase goes as the host's text, which ends at its first zero byte.
    report({.method = engine::HttpMethod::Post,
            .url = buildSettings().paymentService + "/payment/googleplay/callback",
            .headers = {"Content-Type: application/json", kConnectionClose},
            .body = purchase.substr(0, purchase.find('\0'))},
           "Please send email to " + buildSettings().supportMailbox);
}
