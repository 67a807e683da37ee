// The lobby's rankings: four tabs over a list of players. Each list is fetched from the web once, and kept for as long
// as the process runs.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/Lobby/Rankings/rankingListInfo.h"
#include "Platform/Engine/Widgets/TableView.h"

#include <array>
#include <vector>

namespace engine {
struct HttpResponse;
}

class RankingListLayer : public GCGameLayer, public engine::TableViewDataSource {
public:
    static RankingListLayer* create() { return engine::make<RankingListLayer>(); }

    void onEnter() override;
    void onExit() override;
    // The lobby passes its touches on. True when one hits a tab.
    bool OnTouchBegan(const engine::Touch& touch);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    static constexpr int kNoType = -1;

    static int GetRankListCountByType(int type);
    static int GetRankTypeByServerType(int serverType);
    static std::vector<rankingListInfo> entriesOf(const engine::HttpResponse& response);
    static void store(int askedType, std::vector<rankingListInfo> entries);

    void ShowRankListByType(int type, bool animated);
    void ShowRankLoading(bool show);
    void GetRankListInfoFromSer(int type);
    void onGetRankListInfoFromSerResponse(int askedType, const engine::HttpResponse& response);

    // The entries of all types, in the order of arrival.
    static inline std::vector<rankingListInfo> m_vcRankInfo;

    std::array<bool, kRankTypeCount> m_bRequesting{};
    std::array<engine::Ref<engine::Node>, kRankTypeCount> m_pTabLabels;
    engine::Ref<engine::Node> m_pHighlight;
    engine::Ref<engine::TableView> m_pTable;
    engine::Ref<engine::Node> m_pSpinner;
    int m_iCurrentType = kNoType;
};
