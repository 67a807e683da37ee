// The payment data: the pay types, products and exchanges that the services offer, the book of orders, and the purchase
// in progress. It also pays by carrier billing (Channels/CarrierBilling.cpp).
#pragma once

#include "Classes/Mall/ProductInfo.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Services/HttpClient.h"

#include <map>
#include <vector>

struct T_PaytypeInfo {
    std::string paytypeid; // four digits
    std::string paytypename;
};

struct SExchangeInfo {
    std::string producttype;
    std::string productid;
    std::string productname;
    std::uint64_t v = 0;
};

struct T_PayRequestInfo {
    std::string orderId;
    std::string serial; // what isOrderRunning looks for
    std::string productKey;
    std::string note;
};

class CZhiFuMgr : public engine::Object {
public:
    // By order id.
    using Orders = std::map<std::string, T_PayRequestInfo>;

    static CZhiFuMgr* sharedCZhiFuMgr();
    bool init() { return true; }
    bool uninit() { return clearPaytypeAndProduct(); }
    ~CZhiFuMgr() override { uninit(); }

    // Pay types. One that this phone's carrier cannot bill is refused.
    bool addPayType(const T_PaytypeInfo* payType);
    bool clearAllPaytype();
    std::vector<T_PaytypeInfo>& getPayTypeList() { return m_vcPayTypes; }

    // Products by pay type
    bool addProductByPayType(const std::string& payTypeID, const T_ProductInfo* product);
    bool isProductlistContain(const std::string& payTypeID) const { return m_mapProductsByPayType.contains(payTypeID); }
    // Null for a pay type without any.
    const std::vector<T_ProductInfo>* getProductListByPaytype(const std::string& payTypeID) const;

    // These three leave `product` as it is when they find none.
    bool getProductInfoByPaytypeAndProductID(const std::string& payTypeID, const std::string& productKey,
                                             T_ProductInfo& product) const;
    bool getProductInfoByProductID(const std::string& productKey, T_ProductInfo& product) const;
    bool getProductInfoByOrderID(const std::string& orderID, T_ProductInfo& product) const;

    // The exchange list
    void addProductExchange(const SExchangeInfo& exchange) { m_vcExchangeList.push_back(exchange); }
    void clearExchange() { m_vcExchangeList.clear(); }
    bool isExchangelistContain() const { return !m_vcExchangeList.empty(); }
    int getExchangeListSize() const { return static_cast<int>(m_vcExchangeList.size()); }
    std::vector<SExchangeInfo>& getExchangeList() { return m_vcExchangeList; }
    bool getExchangeInfo(int index, SExchangeInfo& exchange) const;

    // The order book. An order goes from running to succeeded or failed, and never back.
    bool addRunningOrderByOrderID(const std::string& orderID, const T_PayRequestInfo& order);
    bool isOrderContainInRunningList(const std::string& orderID) const { return m_mapRunningOrders.contains(orderID); }
    bool isOrderRunning(const std::string& serial) const;
    Orders& getRunningRequestInfoList() { return m_mapRunningOrders; }
    bool MarkSuccessOrderByOrderID(const std::string& orderID) { return settleOrder(orderID, m_mapSucceededOrders); }
    bool MarkFailedOrderByOrderID(const std::string& orderID) { return settleOrder(orderID, m_mapFailedOrders); }
    // Every running order fails.
    bool cearRuningOrderlist();
    std::string generatePaySerialNO() const { return "0001"; }

    // Forgets the products by pay type, and every order.
    bool recycleProductInfo();
    // And with them the pay types and the exchange list.
    bool clearPaytypeAndProduct();

    // Asks the carrier's gateway which SMS pays the fee, and has the host send it.
    void YiFuTongPurchase(std::uint64_t userID, const std::string& fee, const std::string& orderSuffix);
    void onYiFuTongPurchaseResponse(const engine::HttpResponse& response);

    std::vector<T_PaytypeInfo> m_vcPayTypes;
    std::map<std::string, std::vector<T_ProductInfo>> m_mapProductsByPayType;
    std::vector<SExchangeInfo> m_vcExchangeList;
    Orders m_mapRunningOrders;
    Orders m_mapSucceededOrders;
    Orders m_mapFailedOrders;

    // The lists of the product service
    std::vector<ProductInfoNew> m_vcProducts203And208; // collects the first-purchase products too
    std::vector<ProductInfoNew> m_vcProducts202;
    std::vector<ProductInfoNew> m_vcProducts204And1000;
    std::vector<ProductInfoNew> m_vcFirstProducts;
    std::vector<ProductInfoNew> m_vcDirectProducts;

    // The purchase in progress, which the mall writes
    std::int32_t m_nCurPayType = 0;
    T_ProductInfo m_curProductInfo;

private:
    bool settleOrder(const std::string& orderID, Orders& outcome);
};
