#include "Classes/Network/PaymentReports.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Platform/Engine/Services/Settings.h"
#include "Platform/Engine/Widgets/MessageBox.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace {

constexpr long kTimeoutSeconds = 100;
constexpr const char* kBillingFields[] = {"bookNo", "price", "mscCode", "mscName", "showMsg", "payCode"};

size_t discardReply(char*, size_t size, size_t count, void*) {
    return size * count;
}

// A report that could not even be set up is not the service's failure, and is not shown.
enum class Transfer { NotStarted, Done, Failed };

// A POST of `json` when there is one, else a GET. A refusal by the service is a failure too.
Transfer transfer(const std::string& url, const char* json) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return Transfer::NotStarted;

    curl_slist* lines = json ? curl_slist_append(nullptr, "Content-Type: application/json") : nullptr;
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(lines, "Connection: close"), curl_slist_free_all);

    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    if (json) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, json);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discardReply);
    return curl_easy_perform(curl.get()) == CURLE_OK ? Transfer::Done : Transfer::Failed;
}

void showFailure(const std::string& advice) {
    engine::showMessageBox(localized("Failed purchase"), advice);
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

    if (transfer(*url, nullptr) == Transfer::Failed) showFailure(localized("Service phone number"));
}

void reportStorePurchase(const std::string& purchase) {
    if (transfer(buildSettings().paymentService + "/payment/googleplay/callback", purchase.c_str()) ==
        Transfer::Failed) {
        showFailure("Please send email to " + buildSettings().supportMailbox);
    }
}
