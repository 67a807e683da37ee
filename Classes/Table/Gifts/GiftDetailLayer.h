// The card that the gift panel opens over itself: a gift of the catalogue to buy, or one of mine to show or to sell.
// No button waits for the server; the table shows what comes of it.
#pragma once

#include "Classes/AppFrame/Widgets/Callback.h"
#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/State/SuserFullInfo.h"
#include "Classes/Table/Gifts/GiftRecords.h"

#include <optional>

struct FoolButton;
struct FoolText;
class GamePlayLayerVEZ;
class GiftLayer;

class GiftDetailLayer : public GCGameLayer {
public:
    static GiftDetailLayer* create(GamePlayLayerVEZ* table, GiftLayer* panel);
    GiftDetailLayer(GamePlayLayerVEZ* table, GiftLayer* panel);

    // One of the two comes before each showing.
    void InitGiftInfo(const GiftItemInfo& gift, const SuserFullInfo& recipient);
    void InitMyGiftInfo(const MyGiftItemInfo& mine);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void addGift();
    void addOffer();
    void addRecipient();
    void addUse();
    void addSale();
    void addValidity(int days);
    void addText(const FoolText& layout, std::string_view text);
    void addCaption(const FoolText& layout);
    void addButton(const FoolButton& layout, std::string_view title, MenuCallback callback);

    void OnClickBack();
    void OnClickBuyOne();
    void OnClickBuyAll();
    void OnClickUse();
    void OnClickSell();
    void buyFor(const std::vector<std::uint64_t>& userIDs);
    void BuyNewGift(std::uint64_t userID);

    GamePlayLayerVEZ* m_pTable;
    GiftLayer* m_pPanel;
    std::optional<GiftItemInfo> m_gift;     // none once it has been bought
    std::optional<MyGiftItemInfo> m_myGift; // set whenever the card has a button to use or to sell
    SuserFullInfo m_targetUser;
};
