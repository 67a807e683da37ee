// Pays through Alipay: the pay service signs an order, and the host's Alipay component takes it from there.
#pragma once

#include "Classes/Mall/ProductInfo.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Services/HttpClient.h"

class AlixpayInterface : public engine::Object {
public:
    static AlixpayInterface* sharedAlixpayInterface();

    // Both fill in an empty trade number. A product that CZhiFuMgr does not know is ordered with empty fields.
    void payByAlixpay(const std::string& unused, const std::string& productKey, std::string& tradeNumber);
    void NewpayByAlixpay(const ProductInfoNew& entry, std::string& tradeNumber);

    void onHttpRequestCompleted(const engine::HttpResponse& response);
};
