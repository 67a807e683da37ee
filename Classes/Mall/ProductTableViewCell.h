// One row of the mall: a chip pack with its rate and its buy button.
#pragma once

#include "Classes/Mall/ProductInfo.h"
#include "Platform/Engine/Nodes/Label.h"
#include "Platform/Engine/Widgets/TableViewCell.h"

class ProductTableViewCell : public engine::TableViewCell {
public:
    static ProductTableViewCell* create();
    bool init();

    void setInfo(const ProductInfoNew& entry);
    // Posts NOTIFICATION_NEWMALLTOBUY with the row's index.
    void OnMallBuy();

private:
    ProductInfoNew m_info; // without an order id, which only the order service gives
    engine::Ref<engine::Label> m_pAmount;
    engine::Ref<engine::Label> m_pUnit;
    engine::Ref<engine::Label> m_pRate;
    engine::Ref<engine::Label> m_pPrice;
};
