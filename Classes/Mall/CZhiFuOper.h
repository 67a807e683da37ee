// The payment operations: hands a purchase to the host's channel, and asks the pay and product services what there is
// to buy. One source for each.
#pragma once

#include "Classes/Mall/ProductInfo.h"
#include "Platform/Engine/Core/NotificationCenter.h"
#include "Platform/Engine/Services/HttpClient.h"

class CZhiFuMgr;

// The categories of the product service, which knows them by number only.
enum ProductType : int {
    kProductType202 = 202,
    kProductType203 = 203,
    kProductType204 = 204,
    kProductType208 = 208,
    kProductType1000 = 1000,
};

class CZhiFuOper : public engine::Object {
public:
    static CZhiFuOper* sharedCZhiFuOper();
    bool init();
    bool uninit() { return true; }
    ~CZhiFuOper() override { uninit(); }

    // Does nothing for a pay type without a channel. Only the game server tells whether the payment went through.
    void purchase(const ProductInfoNew& order);

    // An id of our own making, from the time and a serial.
    std::string getOrderID();
    void queryOrderByOrderID(engine::Text* orderID);
    void request_iap_products();
    void onpurchaseinfochange();
    void onRequestIapProductsTimeout(float) { m_nProductResponseCount = kNoProductRequest; }

    // Each stores a usable answer in CZhiFuMgr and then posts its notification. The products of a pay type and the
    // exchange list are asked for only while the manager has none.
    bool queryPayTypeList();
    bool queryProductListByPaytype(const std::string& payTypeID);
    void queryExchangeList();
    void queryProductListDirect();
    void queryProductListFirst();
    void queryProductListNormal(ProductType type);

private:
    static constexpr std::int32_t kNoProductRequest = -1;

    CZhiFuOper() { init(); }

    void send(engine::HttpRequest request, void (CZhiFuOper::*handler)(const engine::HttpResponse&));
    void onHttpPayTypeRequestCompleted(const engine::HttpResponse& response);
    void onHttpProductRequestCompleted(const engine::HttpResponse& response);
    void onHttpExchangeRequestCompleted(const engine::HttpResponse& response);
    void onQueryProductListDirectResponse(const engine::HttpResponse& response);
    void onQueryProductListFirstResponse(const engine::HttpResponse& response);
    void onQueryProductListNormalResponse(const engine::HttpResponse& response);

    std::int32_t m_nOrderSerial = 0;
    CZhiFuMgr* m_pZhiFuMgr = nullptr;
    std::int32_t m_nProductResponseCount = kNoProductRequest;
};
