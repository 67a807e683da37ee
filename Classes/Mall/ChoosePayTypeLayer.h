// The popup in which the player picks how to pay for one product: by SMS or through the store.
#pragma once

#include "Classes/AppFrame/Dialogs/ConfirmationLayer.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/Mall/ProductInfo.h"
#include "Platform/Engine/Services/HttpClient.h"

#include <vector>

class PaymentLayer;

// What an SMS must say to pay an amount of rupees.
struct InfobipKeyword {
    std::int32_t amount = 0;
    std::string keyword;
};

class ChoosePayTypeLayer : public GCGameLayer, public ConfirmationLayerDelegate {
public:
    // The payment layer places the order, and is the parent to show the chooser on.
    static ChoosePayTypeLayer* create(PaymentLayer* paymentLayer);
    explicit ChoosePayTypeLayer(PaymentLayer* paymentLayer) : m_pPaymentLayer(paymentLayer) {}

    // Before the chooser enters the stage.
    void InitProductInfo(const ProductInfoNew& entry);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    GCButton* addPayTypeButton(int number);

    void OnClickClose();
    void OnClickPayTypeBtn(engine::MenuItem* sender);
    void GetInfobipKeyword();
    void OnGetInfobipKeywordResponse(const engine::HttpResponse& response);
    void ShowInfobipBuyConfirmBox();
    void onConfirmationLayerDidOK(void* userData) override;

    static inline std::vector<InfobipKeyword> s_vcKeywords;

    PaymentLayer* m_pPaymentLayer;
    ProductInfoNew m_product;
    engine::Ref<GCButton> m_pSmsButton;
    bool m_bRequestingKeyword = false;
};
