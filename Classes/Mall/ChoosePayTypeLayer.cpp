#include "Classes/Mall/ChoosePayTypeLayer.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Helpers/HttpHeaders.h"
#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Mall/PaymentLayer.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kCaptionColor{220, 116, 116};
constexpr Color kValueColor{251, 185, 59};

constexpr FoolImage kBackground{"img_PopupWindows1_Background.png", {284, 160}};
constexpr FoolText kTitle{"Select Payment Method", {255, 238, 247}, 18, {284, 279}};
constexpr FoolButton kCloseButton{"bn_PopupWindows_Close_s01.png", {512, 292}};
constexpr FoolImage kDivider{"img_common_line-2.png", {284, 220}};
constexpr FoolText kBuyCaption{"Buy:", kCaptionColor, 16, {124, 239}};
constexpr FoolText kChips{"", kValueColor, 16, {144, 239}};
constexpr FoolText kPaymentCaption{"Payment:", kCaptionColor, 16, {361, 239}};
constexpr FoolText kPrice{"", kValueColor, 16, {396, 239}};
constexpr FoolButton kPayTypeButtons[] = {{"bn_Payment_PayType_Btn-0.png", {145, 170}},
                                          {"bn_Payment_PayType_Btn-1.png", {284, 170}}};
constexpr Point kLeftMiddle{0, 0.5f};

constexpr int kButtonZ = 1;
constexpr int kQuestionZ = kTopZOrder - 1;

constexpr int kSmsButton = 0;
constexpr int kStoreButton = 1;
// The one price that both the store and an SMS can take.
constexpr int kStorePrice = 60;

constexpr std::int32_t kKeywordAmounts[] = {3, 5, 10, 20, 30, 49, 60, 99, 150};
constexpr std::size_t kShortestKeywordReply = 11;
constexpr int kLongestQuestion = 511;

} // namespace

ChoosePayTypeLayer* ChoosePayTypeLayer::create(PaymentLayer* paymentLayer) {
    return make<ChoosePayTypeLayer>(paymentLayer);
}

void ChoosePayTypeLayer::InitProductInfo(const ProductInfoNew& entry) {
    m_product.payType = entry.payType;
    m_product.info = entry.info;
}

void ChoosePayTypeLayer::onEnter() {
    GCGameLayer::onEnter();
    takeTouches(*this, kMenuTouchPriority);

    addChild(makeDimLayer());
    addChild(makeSprite(kBackground));
    addChild(makeLabel(kTitle));
    addChild(GCButton::create(kCloseButton, {this, &ChoosePayTypeLayer::OnClickClose}));
    addChild(makeSprite(kDivider));
    addChild(makeLabel(kBuyCaption));
    addTo(*this, makeLabel(kChips, m_product.info.chipAmount + " Chips"))->setAnchor(kLeftMiddle);
    addChild(makeLabel(kPaymentCaption));
    addTo(*this, makeLabel(kPrice, m_product.info.priceLabel))->setAnchor(kLeftMiddle);

    m_pSmsButton = addPayTypeButton(kSmsButton);
    if (leadingInt(m_product.info.price) == kStorePrice) addPayTypeButton(kStoreButton);
}

GCButton* ChoosePayTypeLayer::addPayTypeButton(int number) {
    return addTo(*this, GCButton::create(kPayTypeButtons[number], {this, &ChoosePayTypeLayer::OnClickPayTypeBtn}),
                 kButtonZ);
}

void ChoosePayTypeLayer::onExit() {
    GCGameLayer::onExit();
    m_pSmsButton.reset();
    m_bRequestingKeyword = false;
}

void ChoosePayTypeLayer::OnClickClose() {
    if (m_pPaymentLayer) m_pPaymentLayer->removeChild(this);
}

void ChoosePayTypeLayer::OnClickPayTypeBtn(MenuItem* sender) {
    if (m_pSmsButton->IsButtonObject(sender)) {
        s_vcKeywords.empty() ? GetInfobipKeyword() : ShowInfobipBuyConfirmBox();
    } else if (m_pPaymentLayer) {
        m_pPaymentLayer->OnRequestOrderID({kPayTypeStore, m_product.info, m_product.orderId});
        OnClickClose();
    }
}

void ChoosePayTypeLayer::GetInfobipKeyword() {
    if (std::exchange(m_bRequestingKeyword, true)) return;
    HttpClient::shared().send(
        {.url = buildSettings().paymentService + "/payment/infobip/query", .headers = formHeaders()},
        [self = Ref(this)](const HttpResponse& response) { self->OnGetInfobipKeywordResponse(response); });
}

void ChoosePayTypeLayer::OnGetInfobipKeywordResponse(const HttpResponse& response) {
    m_bRequestingKeyword = false;
    if (!response.succeeded || response.body.size() < kShortestKeywordReply) return;

    std::optional<std::vector<InfobipKeyword>> keywords = readReply(response.body, [](const JsonValue& reply) {
        std::vector<InfobipKeyword> read;
        for (const std::int32_t amount : kKeywordAmounts) {
            const std::string keyword = reply[std::to_string(amount)].asString();
            if (!keyword.empty()) read.push_back({amount, keyword});
        }
        return read;
    });
    if (!keywords) return;

    s_vcKeywords = std::move(*keywords);
    // A chooser that was closed meanwhile would greet its next product with this one's question.
    if (isRunning()) ShowInfobipBuyConfirmBox();
}

void ChoosePayTypeLayer::ShowInfobipBuyConfirmBox() {
    const T_ProductInfo& product = m_product.info;
    const std::string question =
        fmt::format("Click OK to pay {} via SMS for {} chips", product.priceLabel, product.chipAmount);

    ConfirmationLayer* dialog = ConfirmationLayer::create();
    dialog->m_pDelegate = this;
    dialog->setTitle(Utility::shortCutString(question, 0, kLongestQuestion));
    addChild(dialog, kQuestionZ);
}

void ChoosePayTypeLayer::onConfirmationLayerDidOK(void*) {
    const auto found = std::ranges::find_if(s_vcKeywords, [this](const InfobipKeyword& entry) {
        return std::to_string(entry.amount) == m_product.info.price;
    });
    if (m_pPaymentLayer && found != s_vcKeywords.end()) {
        m_product.payType = kPayTypeInfobip;
        m_product.info.goodId = found->keyword;
        m_pPaymentLayer->OnRequestOrderID(m_product);
    }
    OnClickClose();
}
