// The mall's list of products, and the way from a buy button through the order service to a payment channel.
// One source for the list and one for the orders.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/Mall/ChoosePayTypeLayer.h"
#include "Classes/Mall/ProductInfo.h"
#include "Platform/Engine/Widgets/TableView.h"

#include <vector>

// Its table's touches and scrolling need nothing of it: a row answers through its own buy button.
class PaymentLayer : public GCGameLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static PaymentLayer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    // Makes the entry the current purchase, and orders it if its pay type needs an order id.
    void OnRequestOrderID(const ProductInfoNew& entry);

private:
    void OnNotificationMallToBuy(const engine::Text* row);
    void GetOrderidFromSer(const ProductInfoNew& entry);
    void ResetRequestOrderId();
    void onTimeOutForClieck();
    void onGetOrderidFromSerResponse(const engine::HttpResponse& response, int request, const ProductInfoNew& ordered);
    static void parseOrderIdResponse(const std::string& body, ProductInfoNew ordered);

    engine::Ref<engine::TableView> m_pTableView;
    engine::Ref<ChoosePayTypeLayer> m_pChoosePayTypeLayer; // ready, but never shown
    std::vector<ProductInfoNew> m_vcProducts;

    // These three are about the latest request. One that has timed out may still be answered.
    int m_iLatestRequest = 0;
    bool m_bRequestingOrderId = false;
    int m_iTicksLeft = 0;
};
