// The table's shop, opened for the player on one seat: gifts to buy, expressions to throw, and the gifts that I own.
// The table keeps it, and with it the catalogues; each showing builds it anew. The catalogues have a source of their
// own.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/State/SuserFullInfo.h"
#include "Classes/Table/Gifts/GiftRecords.h"
#include "Platform/Engine/Widgets/TableView.h"

namespace engine {
struct HttpResponse;
}
namespace GameServer {
class QueryUserNewGiftsResponse;
}
class ExprListItem;
class GamePlayLayerVEZ;
class GCSliderLayer;
class GiftDetailLayer;
class GiftListItem;

class GiftLayer : public GCGameLayer, private engine::TableViewDataSource, private engine::TableViewDelegate {
public:
    static GiftLayer* create(GamePlayLayerVEZ* table);
    explicit GiftLayer(GamePlayLayerVEZ* table);

    // Only what is built in has a picture and a name. The file of any other gift is the empty text.
    static std::string GetGiftFile(int giftID);
    static bool JudgeLocalHaveGiftById(int giftID);
    static bool JudgeLocalHaveExprById(int expressionID);
    // Null for a gift that the catalogue does not list. The next catalogue replaces the entry.
    const GiftItemInfo* GetGiftInfoById(int giftID) const;

    // Before each showing. For user id 0 nothing can be bought or thrown.
    void setTargetUser(const SuserFullInfo& user) { m_targetUser = user; }

    // Both do nothing while the panel is closed.
    void RemoveMyGiftByUniqueId(std::uint64_t giftIndex);
    void UpdateMyGiftUsedMark();

    void OnClickCloseBtn();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    enum Tab { kNoTab = -1, kGiftTab, kExpressionTab, kMyGiftTab, kTabCount };

    // Building and closing
    void addLists();
    void addTabs();
    void CallBackFadeOutEnd() override { CloseLayer(); }
    void CloseLayer();

    // Tabs. The first switches to another one, from its first row; the second fills a tab, and asks for what it
    // lacks.
    void ShowGiftLayerByType(Tab tab, bool animate);
    void ShowTabContent(Tab tab);
    void ShowMyGiftLoading(bool show);
    void OnNotificationQueryUserNewGiftResponse(const GameServer::QueryUserNewGiftsResponse& response);

    // The category list
    int numberOfCellsInTableView(engine::TableView*) override;
    engine::Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* list, int row) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
    // Empty for a row that the tab does not use.
    std::string_view categoryName(int row) const;
    void selectCategory(int row);

    // The grids
    void listGifts();
    void listMyGifts();
    void listExpressions();
    GiftListItem& addGiftTile(void (GiftLayer::*onClick)(const GiftListItem&));
    void OnClickGiftItem(const GiftListItem& item);
    void OnClickMyGiftItem(const GiftListItem& item);
    void OnClickExprItem(const ExprListItem& item);

    // The catalogues: first from their cache files, then, once in a run, from the web service.
    void InitGiftInfo(bool readCache);
    void InitExprInfo(bool readCache);
    void ReadGiftConf();
    void ReadExprConf();
    void WriteGiftConf() const;
    void WriteExprConf() const;
    void GetGiftInfoRequest();
    void GetExprInfoRequest();
    void requestCatalogue(const char* path, void (GiftLayer::*onResponse)(const engine::HttpResponse&));
    void OnGetGiftInfoResponse(const engine::HttpResponse& response);
    void OnGetExprInfoResponse(const engine::HttpResponse& response);

    // Children, which exist while the panel is on stage.
    struct Widgets {
        engine::Node* background = nullptr;
        engine::TableView* categories = nullptr;
        GCSliderLayer* giftGrid = nullptr;
        GCSliderLayer* expressionGrid = nullptr;
        engine::Node* tabHighlight = nullptr;
        std::array<engine::Node*, kTabCount> tabLabels{};
        engine::Node* spinner = nullptr;
    };

    GamePlayLayerVEZ* m_pTable;
    SuserFullInfo m_targetUser;
    Widgets m_widgets;
    engine::Ref<GiftDetailLayer> m_pDetail;
    Tab m_tab = kNoTab;
    int m_iCategoryRow = 0;

    std::vector<GiftItemInfo> m_vcGift;
    std::vector<ExprItemInfo> m_vcExpression;
    std::vector<MyGiftItemInfo> m_vcMyGift;
    bool m_bGiftRequestRunning = false;
    bool m_bExprRequestRunning = false;
};
