/*
 * Fills one row of the prize list from the current tournament room in the client state. Row 0
 * centres the tournament's name; row n takes reward n - 1, placings at the left and prize at the
 * right. Without a room, the row keeps just its separator.
 */
#include "Classes/Table/Tournament/TournamentGameRewardCell.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/State/CDataManager.h"
#include "Classes/State/TournamentPrize.h"

using namespace engine;

namespace {

constexpr FoolImage kSeparator{"img_common_line-4.png", {75, 1}};
constexpr FoolText kName{"", {255, 220, 0}, 14, {75, 19}};
constexpr FoolText kPlacings{"", {255, 244, 220}, 11, {8, 19}};
constexpr FoolText kPrize{"", {167, 255, 95}, 11, {142, 19}};

constexpr float kNameWidth = 134;
constexpr float kPlacingsWidth = 58;
constexpr float kPrizeWidth = 72;

// The anchor picks which end of the text stays at the layout's point: 0 the left, 0.5 the middle,
// 1 the right.
Label* makeText(const FoolText& layout, const std::string& text, float anchorX, float width) {
    Label* label = makeLabel(layout, text);
    label->setAnchor({anchorX, 0.5f});
    shrinkToWidth(*label, width);
    return label;
}

} // namespace

TournamentGameRewardCell* TournamentGameRewardCell::create() {
    return make<TournamentGameRewardCell>();
}

void TournamentGameRewardCell::InitTournamentRewardCell(int index) {
    // The table hands rows back for reuse, so the old texts have to go first.
    removeAllChildren();
    addChild(makeSprite(kSeparator));
    const TournamentRoomPtr room = CDataManager::sharedDataManager()->GetTournamentCurrentRoomInfo();
    if (!room) return;

    const Tournament::TournamentGameConfig& config = room->m_config;
    // With three rewards, index 3 shows rewards(2), and index 4 would show the separator alone.
    if (index == 0) {
        addChild(makeText(kName, config.tournamentroomname(), 0.5f, kNameWidth));
    } else if (index > 0 && index <= config.rewards_size()) {
        const Tournament::TournamentPlacingReward& reward = config.rewards(index - 1);
        addChild(makeText(kPlacings, placingsText(reward), 0, kPlacingsWidth));
        addChild(makeText(kPrize, prizeText(reward), 1, kPrizeWidth));
    }
}
