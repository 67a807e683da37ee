/*
 * Shows one of several rankings at a time, chosen by tab, and fetches a ranking from the web
 * service when no entries are held for it. Choosing a tab sets the current type, reloads the table
 * and, if need be, starts a request; the reply is stored and reloads the table only if its type is
 * still the current one. The table asks back for its count and cells, which are picked from one
 * list that mixes all types. That list is shared by all layers of this class and outlives a
 * layer's time on stage, so a ranking already fetched is shown at once the next time.
 */
#include "Classes/Lobby/Rankings/RankingListLayer.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Helpers/HttpHeaders.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Lobby/Rankings/RankingItemCell.h"
#include "Platform/Engine/Services/HttpClient.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr FoolImage kBackground{"rank/img_rankinglist_bg.png", {107, 180}};
constexpr FoolImage kHighlight{"rank/img_rankinglist_selected_bg.png"};
constexpr float kHighlightMoveSeconds = 0.2f;
// At 45 points a row, the 230 points show five full rows and a 5-point strip of the next.
constexpr FoolControl kTable{{190, 230}, {13, 52}};
constexpr FoolControl kRow{{190, 45}};

constexpr Color kTabColor{222, 209, 220};
constexpr Color kChosenTabColor{166, 60, 0};
constexpr Size kTabSize{48, 25};
// The index is the rank type. Positions are centres 48 apart, just the width of a tab, so the
// touch areas meet without a gap: Pot covers 11 to 59 and Charged 59 to 107.
constexpr FoolText kTabs[kRankTypeCount] = {
    {"Pot", kTabColor, 10, {35, 294}, kTabSize},
    {"Charged", kTabColor, 10, {83, 294}, kTabSize},
    {"Income", kTabColor, 10, {131, 294}, kTabSize},
    {"Wins", kTabColor, 10, {179, 294}, kTabSize},
};

constexpr FoolImage kSpinner{"loading/img_loading_frame_spr-1.png", {110, 170}};
// Six steps of 60 degrees make a full turn in 0.6 seconds.
constexpr float kSpinnerStepSeconds = 0.1f;
constexpr float kSpinnerStepDegrees = 60;

enum ZOrder { kHighlightZ = 1, kTabZ = 3, kSpinnerZ = 10 };

// The service counts types from 1 and the client from 0.
constexpr int kFirstServerType = 1;
constexpr int kResultSuccess = 1;

} // namespace

void RankingListLayer::onEnter() {
    GCGameLayer::onEnter();
    addChild(makeSprite(kBackground));
    m_pHighlight = addTo(*this, makeSprite(kHighlight), kHighlightZ);
    m_pTable = addTo(*this, TableView::create(this, kTable.size()));
    m_pTable->setPosition(kTable.position());
    m_pTable->setFillOrder(TableView::FillOrder::TopDown);
    for (int type = 0; type < kRankTypeCount; ++type) m_pTabLabels[type] = addTo(*this, makeLabel(kTabs[type]), kTabZ);
    // Comes last, as it uses the highlight, the table and the labels. The highlight is placed
    // without a slide, having no earlier tab to come from.
    ShowRankListByType(kRankPot, false);
}

void RankingListLayer::onExit() {
    GCGameLayer::onExit();
    m_bRequesting = {};
    m_pTabLabels = {};
    m_pHighlight.reset();
    m_pTable.reset();
    m_pSpinner.reset();
    // Does two jobs: the next onEnter does not take its first tab for one already chosen, and a
    // reply that arrives off stage matches no current type and so leaves the released table alone.
    m_iCurrentType = kNoType;
}

bool RankingListLayer::OnTouchBegan(const Touch& touch) {
    for (int type = 0; type < kRankTypeCount; ++type) {
        // The area is built from its lower left corner, hence the step back from the centre by
        // half a tab.
        if (!isTouchWithin(*this, {kTabs[type].position() - kTabSize.centre(), kTabSize}, touch)) continue;
        ShowRankListByType(type, true);
        return true;
    }
    return false;
}

void RankingListLayer::ShowRankListByType(int type, bool animated) {
    // Sets the new type and compares the old one in a single step; choosing the current tab again
    // changes nothing and sends no request.
    if (std::exchange(m_iCurrentType, type) == type) return;

    for (Node* label : m_pTabLabels) label->setColor(kTabColor);
    m_pTabLabels[type]->setColor(kChosenTabColor);
    // A slide still under way would otherwise go on towards the former tab and pull the highlight
    // away from the new one.
    m_pHighlight->stopAllActions();
    if (animated) {
        m_pHighlight->runAction(action::moveTo(kHighlightMoveSeconds, kTabs[type].position()));
    } else {
        m_pHighlight->setPosition(kTabs[type].position());
    }
    // The current type is already the new one here, so the table's questions are answered for the
    // new tab, with no rows if none are held.
    m_pTable->reload();

    const bool missing = GetRankListCountByType(type) == 0;
    ShowRankLoading(missing);
    // Going from Pot to Charged and back while Pot's request is still open shows the spinner again
    // but sends no second request.
    if (missing && !m_bRequesting[type]) GetRankListInfoFromSer(type);
}

void RankingListLayer::ShowRankLoading(bool show) {
    if (!show) {
        // The member is cleared along with the removal, so that the next call to show makes a new
        // spinner; while one is set, further calls add none.
        removeChild(std::exchange(m_pSpinner, nullptr));
    } else if (!m_pSpinner) {
        m_pSpinner = addTo(*this, makeSprite(kSpinner), kSpinnerZ);
        m_pSpinner->runAction(action::repeatForever(action::rotateBy(kSpinnerStepSeconds, kSpinnerStepDegrees)));
    }
}

// The web service

void RankingListLayer::GetRankListInfoFromSer(int type) {
    // Set before sending, so that even a reply delivered from within send would find the flag set
    // and be able to clear it.
    m_bRequesting[type] = true;
    // The callback holds a reference to the layer, which therefore lives until the reply has been
    // handled, even if it has left the stage. Type 1, Charged, is asked for as 2.
    HttpClient::shared().send(
        {.url = fmt::format("{}/api/yindurank?type={}", buildSettings().rankingService, type + kFirstServerType),
         .headers = formHeaders()},
        [self = Ref<RankingListLayer>(this), type](const HttpResponse& response) {
            self->onGetRankListInfoFromSerResponse(type, response);
        });
}

void RankingListLayer::onGetRankListInfoFromSerResponse(int askedType, const HttpResponse& response) {
    // Stored before the check of the current type, so a reply for a tab the user has left is kept
    // for later and only the display is skipped. The reload below also needs the entries in place.
    store(askedType, entriesOf(response));
    // A type that is still without entries is asked for again when its tab is next chosen.
    m_bRequesting[askedType] = false;
    if (askedType != m_iCurrentType) return;
    // Goes even when the reply brought nothing; the tab then shows an empty table.
    ShowRankLoading(false);
    m_pTable->reload();
}

// None for a failed request, a refusal or a reply of the wrong shape.
std::vector<rankingListInfo> RankingListLayer::entriesOf(const HttpResponse& response) {
    if (!response.succeeded) return {};
    std::optional<std::vector<rankingListInfo>> entries = readReply(response.body, [](const JsonValue& reply) {
        std::vector<rankingListInfo> read;
        if (reply["result"].asInt() != kResultSuccess) return read;
        for (const JsonValue& row : reply["data"].items()) {
            // The type is read from each row and not taken from the request, so one reply may
            // bring several types. The place is the row's position in the reply: the list is still
            // empty for the first row, which gets 1.
            read.push_back({.m_iRankType = GetRankTypeByServerType(leadingInt(row["ranktype"].asString())),
                            .m_strAvatarUrl = row["avatarurl"].asString(),
                            .m_strNickName = row["nickname"].asString(),
                            .m_strUserID = row["userid"].asString(),
                            .m_llRankValue = leadingInt64(row["rankvalue"].asString()),
                            .m_iOrder = static_cast<int>(read.size()) + 1});
        }
        return read;
    });
    return entries ? std::move(*entries) : std::vector<rankingListInfo>();
}

// Each type keeps the entries of one reply. The reply to its own request replaces them; any other only fills a gap.
void RankingListLayer::store(int askedType, std::vector<rankingListInfo> entries) {
    const auto isAsked = [askedType](const rankingListInfo& entry) { return entry.m_iRankType == askedType; };
    // A reply without a single row of the asked type erases nothing.
    if (std::ranges::any_of(entries, isAsked)) std::erase_if(m_vcRankInfo, isAsked);
    // Has to follow the erasing above, or old entries of the asked type would make their own
    // replacements look superfluous. The count looks at the stored list and not at the reply, so
    // all rows of a type not yet held pass together.
    std::erase_if(entries, [](const rankingListInfo& entry) { return GetRankListCountByType(entry.m_iRankType) > 0; });
    m_vcRankInfo.insert(m_vcRankInfo.end(), entries.begin(), entries.end());
}

// The service's 3 becomes 2, Income; a number outside the range, such as 0, is taken as kRankPot,
// so the result can always be used as an index.
int RankingListLayer::GetRankTypeByServerType(int serverType) {
    const bool known = serverType >= kFirstServerType && serverType < kFirstServerType + kRankTypeCount;
    return known ? serverType - kFirstServerType : kRankPot;
}

// Static, as the lambda in store calls it without a layer; the entries it counts are static too.
int RankingListLayer::GetRankListCountByType(int type) {
    return static_cast<int>(std::ranges::count(m_vcRankInfo, type, &rankingListInfo::m_iRankType));
}

// The list

int RankingListLayer::numberOfCellsInTableView(TableView*) {
    return GetRankListCountByType(m_iCurrentType);
}

Size RankingListLayer::cellSizeForTable(TableView*) {
    return kRow.size();
}

TableViewCell* RankingListLayer::tableCellAtIndex(TableView* table, int index) {
    for (const rankingListInfo& entry : m_vcRankInfo) {
        // Only entries of the current type count the index down. For index 2 the first two matches
        // lower it to 0 and are passed over, and the third is drawn.
        if (entry.m_iRankType != m_iCurrentType || index-- > 0) continue;

        // A spare cell still shows its former row until InitRankingItem rebuilds it; a new one is
        // made only when there is no spare.
        auto* cell = table->takeSpareCell<RankingItemCell>();
        if (!cell) cell = RankingItemCell::create();
        cell->InitRankingItem(entry);
        return cell;
    }
    // Reached only when the index is not below the count for the current type.
    return nullptr;
}
