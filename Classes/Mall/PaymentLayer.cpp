// The list of products.
#include "Classes/Mall/PaymentLayer.h"

#include "Classes/AppFrame/Layout/LayoutRecords.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/Mall/BuiltInProducts.h"
#include "Classes/Mall/ProductTableViewCell.h"
#include "Platform/Engine/Engine.h"

using namespace engine;

namespace {

constexpr FoolControl kTable{{568, 281}, {0, 0}};
constexpr FoolControl kRow{{568, 69}};

} // namespace

PaymentLayer* PaymentLayer::create() {
    return makeAndInit<PaymentLayer>();
}

bool PaymentLayer::init() {
    observe(NOTIFICATION_NEWMALLTOBUY, &PaymentLayer::OnNotificationMallToBuy);
    m_vcProducts = builtInProducts();
    return true;
}

void PaymentLayer::onEnter() {
    GCGameLayer::onEnter();

    // A table asks for its rows while it is created, when it is not yet ours and so gets none.
    m_pTableView = TableView::create(this, kTable.size());
    m_pTableView->setPosition(kTable.position());
    m_pTableView->setDelegate(this);
    addChild(m_pTableView);
    m_pTableView->reload();
    // Registered after the rows, so that a drag which starts on one of their buttons scrolls too.
    m_pTableView->setTouchPriority(kMenuTouchPriority);

    m_pChoosePayTypeLayer = ChoosePayTypeLayer::create(this);
}

void PaymentLayer::onExit() {
    // A running request keeps this layer alive, and it must not answer the buttons of the next mall.
    stopObserving();
    GCGameLayer::onExit();
    m_pTableView.reset();
    m_pChoosePayTypeLayer.reset();
}

int PaymentLayer::numberOfCellsInTableView(TableView* table) {
    return table == m_pTableView ? static_cast<int>(m_vcProducts.size()) : 0;
}

Size PaymentLayer::cellSizeForTable(TableView* table) {
    return table == m_pTableView ? kRow.size() : Size();
}

TableViewCell* PaymentLayer::tableCellAtIndex(TableView* table, int index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    auto* cell = table->takeSpareCell<ProductTableViewCell>();
    if (!cell) cell = ProductTableViewCell::create();
    cell->setIndex(index);
    cell->setInfo(m_vcProducts[index]);
    return cell;
}

void PaymentLayer::OnNotificationMallToBuy(const Text* row) {
    if (!row) return;
    const int index = leadingInt(row->value);
    if (index >= 0 && index < std::ssize(m_vcProducts)) OnRequestOrderID(m_vcProducts[index]);
}
