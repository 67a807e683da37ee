// Pays with a prepaid card: the host enciphers the card, and the signed order goes to the card gateway as a form.
// Neither the card nor a key is ever logged.
#pragma once

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Services/HttpClient.h"

#include <string>
#include <string_view>

struct T_ShenZhouFuPayInfo {
    std::string orderId;
    std::string note;
    std::string amount; // in whole units of the currency
    std::string cardValue;
    std::string cardNumber;
    std::string cardPassword;
    std::string cardTypeCombine;
    std::string privateText;
};

class ShenZhouFuInterface : public engine::Object {
public:
    static ShenZhouFuInterface* sharedShenZhouFuInterface();

    void payByShenZhouFu(const T_ShenZhouFuPayInfo& payment);
    // Empty when the host cannot encipher.
    static std::string GetDESEncodeCardInfoByCardPrice(const std::string& cardValue, const std::string& cardNumber,
                                                       const std::string& cardPassword);
    // The gateway tells the pay service how the payment ended, so its reply is of no use here.
    void onHttpRequestCompleted(const engine::HttpResponse&) {}

    // The gateway's own escaping, which spares only letters and digits. A "%" that starts no escape decodes as itself.
    static std::string URLEncode(std::string_view text);
    static std::string URLDecode(std::string_view text);

    // Of the last payment
    std::string m_strCardInfo;
    std::string m_strPrivateField;
};
