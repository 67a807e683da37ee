// Pays by an SMS that the carrier-billing gateway prescribes.
#include "Classes/Mall/CZhiFuMgr.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Helpers/HttpHeaders.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Mall/RequestFields.h"
#include "Platform/Engine/Widgets/MessageBox.h"

using namespace engine;

namespace {

constexpr char kMerchantCode[] = "QX";
constexpr char kSeparator = '~';
constexpr char kGranted[] = "000";
constexpr char kIncompleteGrant[] = "Wrong values \u200B\u200Bpayment request";

struct Refusal {
    std::string_view status;
    const char* message;
};

constexpr Refusal kRefusals[] = {
    {"", "Pay retrun error"}, {"111", "Try other chanel"},   {"401", "argment error"}, {"402", "chanel not exsist"},
    {"403", "order muti"},    {"004", "pay max permission"}, {"015", "IP permission"}, {"300", "Insufficient balance"},
    {"555", "sign error"},    {"999", "System maintenance"}, {"500", "unknow error"},
};

// Null for a carrier that the gateway does not serve.
const char* mobileTypeOf(const std::string& carrier) {
    if (carrier == "01") return "LT";
    return carrier == "03" ? "DX" : nullptr;
}

// Takes the first field, and its separator, off the text.
std::string takeField(std::string_view& text) {
    std::string field(text.substr(0, text.find(kSeparator)));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

void inform(const char* message) {
    showMessageBox(localized("Info"), localized(message));
}

} // namespace

void CZhiFuMgr::YiFuTongPurchase(std::uint64_t userID, const std::string& fee, const std::string& orderSuffix) {
    const char* mobileType = mobileTypeOf(DeviceBridge::sharedDevice()->getProvider());
    if (!mobileType) return;

    RequestFields fields{
        {"OrderId", fmt::format("{}{:09}{}", kMerchantCode, static_cast<std::int32_t>(userID), orderSuffix)},
        {"MchId", kMerchantCode},
        {"Fee", fee},
        {"MobileType", mobileType},
        {"UserId", std::to_string(userID)}};
    fields.push_back({"Sign", signatureOf(fields, buildSettings().carrierSigningKey)});

    const std::string url = buildSettings().carrierGateway + "/GetChannel/ReturnChannel.aspx" + queryOf(fields);
    HttpClient::shared().send({.url = url, .headers = formHeadersWithAgent()},
                              std::bind_front(&CZhiFuMgr::onYiFuTongPurchaseResponse, this));
}

// The reply reads "status~unused~destination~text".
void CZhiFuMgr::onYiFuTongPurchaseResponse(const HttpResponse& response) {
    if (!response.succeeded) return;
    std::string_view rest = response.body;

    const std::string status = takeField(rest);
    for (const Refusal& refusal : kRefusals) {
        if (refusal.status == status) inform(refusal.message);
    }
    if (status != kGranted) return;

    takeField(rest);
    const std::string destination = takeField(rest);
    if (rest.empty()) return inform(kIncompleteGrant);
    DeviceBridge::sharedDevice()->mySendSMS(destination, takeField(rest));
}
