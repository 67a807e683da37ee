#include "Classes/Mall/Channels/ShenZhouFuInterface.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/Mall/RequestFields.h"
#include "Platform/Engine/Services/Md5.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

using namespace engine;

namespace {

constexpr char kGatewayPath[] = "/interface/version3/serverconnszx/entry-noxml.aspx";
constexpr char kReturnPath[] = "/pay/shenzhoufu";
constexpr char kVersion[] = "3";
constexpr char kVerifyType[] = "1";
constexpr char kSignString[] = "111";
constexpr std::int64_t kHundredths = 100;

constexpr std::size_t kEscapeLength = 3;

// The byte of a "%XX" at the start of the text.
std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || text.front() != '%') return std::nullopt;
    const char* const end = text.data() + kEscapeLength;
    unsigned char byte = 0;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

ShenZhouFuInterface* ShenZhouFuInterface::sharedShenZhouFuInterface() {
    static auto* const channel = new ShenZhouFuInterface;
    return channel;
}

void ShenZhouFuInterface::payByShenZhouFu(const T_ShenZhouFuPayInfo& payment) {
    const BuildSettings& settings = buildSettings();
    const std::string payMoney = std::to_string(leadingInt(payment.amount) * kHundredths);
    const std::string returnUrl = settings.payService + kReturnPath;
    m_strPrivateField = fmt::format("{};{};ios", payment.privateText, myUserIDText());
    m_strCardInfo = GetDESEncodeCardInfoByCardPrice(payment.cardValue, payment.cardNumber, payment.cardPassword);

    const std::string digest = md5Hex(kVersion + settings.cardMerchantId + payMoney + payment.orderId + returnUrl +
                                      m_strCardInfo + m_strPrivateField + kVerifyType + settings.cardSigningKey);
    const std::string form = fmt::format(
        "version={}&merId={}&payMoney={}&orderId={}&returnUrl={}&cardInfo={}&merUserName={}&merUserMail={}"
        "&privateField={}&verifyType={}&cardTypeCombine={}&md5String={}&signString={}",
        kVersion, formValue(settings.cardMerchantId), payMoney, formValue(payment.orderId), formValue(returnUrl),
        URLEncode(m_strCardInfo), formValue(settings.cardMerchantName), formValue(settings.cardMerchantMail),
        formValue(m_strPrivateField), kVerifyType, formValue(payment.cardTypeCombine), digest, kSignString);

    HttpClient::shared().send(
        {.method = HttpMethod::Post, .url = settings.cardGateway + kGatewayPath, .body = form, .tag = "shenzhoufupay"},
        std::bind_front(&ShenZhouFuInterface::onHttpRequestCompleted, this));
}

std::string ShenZhouFuInterface::GetDESEncodeCardInfoByCardPrice(const std::string& cardValue,
                                                                 const std::string& cardNumber,
                                                                 const std::string& cardPassword) {
    return DeviceBridge::sharedDevice()->myCallshenzhoufu(fmt::format("{}@{}@{}", cardValue, cardNumber, cardPassword),
                                                          buildSettings().cardCipherKey);
}

std::string ShenZhouFuInterface::URLEncode(std::string_view text) {
    return percentEncode(text, isLetterOrDigit);
}

std::string ShenZhouFuInterface::URLDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = leadingEscape(text);
        decoded += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return decoded;
}
