/*
 * Holds the payment catalogue and the order book in memory. Products are filed by pay type, and
 * the lookups by key or by order first work out the pay type from the key, then share one search.
 * Orders sit in three maps by order id, and settling one moves it out of the running map.
 */
#include "Classes/Mall/CZhiFuMgr.h"

#include "Classes/AppFrame/Device/DeviceBridge.h"

#include <algorithm>

namespace {

constexpr std::size_t kProductKeyLength = 15;
// Where a product key holds its pay type.
constexpr std::size_t kPayTypeStart = 3;
constexpr std::size_t kPayTypeLength = 4;

// Codes "01" and "03" share one pair of refusals and "02" has another, so "0010" is refused on
// "01" but accepted on "02". Any other carrier code refuses nothing.
bool carrierRefuses(const std::string& carrier, const std::string& payTypeID) {
    if (carrier == "01" || carrier == "03") return payTypeID == "0010" || payTypeID == "0033";
    return carrier == "02" && (payTypeID == "0006" || payTypeID == "0014");
}

// For "019001400010002" this gives "0014". substr throws on a key shorter than kPayTypeStart, so
// both callers check the length first.
std::string payTypeOf(const std::string& productKey) {
    return productKey.substr(kPayTypeStart, kPayTypeLength);
}

} // namespace

CZhiFuMgr* CZhiFuMgr::sharedCZhiFuMgr() {
    // Never deleted, so pointers to the manager stay good until the process ends.
    static auto* const manager = new CZhiFuMgr;
    return manager;
}

bool CZhiFuMgr::addPayType(const T_PaytypeInfo* payType) {
    if (!payType || carrierRefuses(DeviceBridge::sharedDevice()->getProvider(), payType->paytypeid)) return false;
    m_vcPayTypes.push_back(*payType);
    return true;
}

bool CZhiFuMgr::clearAllPaytype() {
    m_vcPayTypes.clear();
    return true;
}

bool CZhiFuMgr::addProductByPayType(const std::string& payTypeID, const T_ProductInfo* product) {
    if (!product) return false;
    m_mapProductsByPayType[payTypeID].push_back(*product);
    return true;
}

// The pointer leads into the map itself. It survives the adding of products, but not
// recycleProductInfo.
const std::vector<T_ProductInfo>* CZhiFuMgr::getProductListByPaytype(const std::string& payTypeID) const {
    const auto found = m_mapProductsByPayType.find(payTypeID);
    return found == m_mapProductsByPayType.end() ? nullptr : &found->second;
}

bool CZhiFuMgr::getProductInfoByPaytypeAndProductID(const std::string& payTypeID, const std::string& productKey,
                                                    T_ProductInfo& product) const {
    const std::vector<T_ProductInfo>* products = getProductListByPaytype(payTypeID);
    if (!products) return false;
    // Adding does not check for duplicates, and the first product with the key wins.
    const auto found = std::ranges::find(*products, productKey, &T_ProductInfo::productKey);
    if (found == products->end()) return false;
    product = *found;
    return true;
}

bool CZhiFuMgr::getProductInfoByProductID(const std::string& productKey, T_ProductInfo& product) const {
    return productKey.size() == kProductKeyLength &&
           getProductInfoByPaytypeAndProductID(payTypeOf(productKey), productKey, product);
}

bool CZhiFuMgr::getProductInfoByOrderID(const std::string& orderID, T_ProductInfo& product) const {
    const auto order = m_mapRunningOrders.find(orderID);
    if (order == m_mapRunningOrders.end()) return false;
    const std::string& productKey = order->second.productKey;
    // Looser than the lookup by key alone, which wants exactly 15 characters. Here 7 are enough to
    // cut out the pay type, and the whole key must still match.
    return productKey.size() >= kPayTypeStart + kPayTypeLength &&
           getProductInfoByPaytypeAndProductID(payTypeOf(productKey), productKey, product);
}

bool CZhiFuMgr::getExchangeInfo(int index, SExchangeInfo& exchange) const {
    if (index < 0 || index >= getExchangeListSize()) return false;
    exchange = m_vcExchangeList[index];
    return true;
}

bool CZhiFuMgr::addRunningOrderByOrderID(const std::string& orderID, const T_PayRequestInfo& order) {
    m_mapRunningOrders[orderID] = order;
    return true;
}

bool CZhiFuMgr::isOrderRunning(const std::string& serial) const {
    return std::ranges::any_of(m_mapRunningOrders, [&](const auto& entry) { return entry.second.serial == serial; });
}

bool CZhiFuMgr::settleOrder(const std::string& orderID, Orders& outcome) {
    // extract takes the order out of the running map. An id that is not running yields an empty
    // node, changes nothing and still returns true.
    if (const auto order = m_mapRunningOrders.extract(orderID)) outcome[order.key()] = order.mapped();
    return true;
}

bool CZhiFuMgr::cearRuningOrderlist() {
    for (const auto& [orderID, order] : m_mapRunningOrders) m_mapFailedOrders[orderID] = order;
    m_mapRunningOrders.clear();
    return true;
}

bool CZhiFuMgr::recycleProductInfo() {
    m_mapProductsByPayType.clear();
    m_mapRunningOrders.clear();
    m_mapSucceededOrders.clear();
    m_mapFailedOrders.clear();
    return true;
}

// Leaves the lists of the product service and the purchase in progress as they are.
bool CZhiFuMgr::clearPaytypeAndProduct() {
    recycleProductInfo();
    clearAllPaytype();
    clearExchange();
    return true;
}
