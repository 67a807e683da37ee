/*
 * Shows my placing in a tournament, the pot limit and a countdown to the next raise, and opens the
 * rewards for a few seconds at a touch. The texts and the rewards are built on entering, provided
 * the room's configuration is there; otherwise just the background appears and the update methods
 * return early. OnUpdatePotLimit also restarts the countdown. Opening and closing the rewards both
 * go through ShowRewardInfo, whether a touch, the timer or the end of the closing animation asks
 * for it.
 */
#include "Classes/Table/Tournament/TournamentGameInfo.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/State/CDataManager.h"
#include "Classes/Table/Common/SeatPlaces.h"
#include "Classes/Table/Tournament/TournamentRewardLayer.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Color kCream{255, 244, 220};

constexpr FoolImage kBackground{"img_tournament_gameinfo_bg.png", {63, 59}};
// The texts are placed by their left ends.
constexpr FoolText kRanking{"", kCream, 10, {34, 71}};
// Has no position of its own: onEnter works it out from the measured width of the caption.
constexpr FoolText kPlacing{"", {255, 220, 0}, 10};
constexpr FoolText kPot{"Pot: 0", kCream, 10, {34, 59.5f}};
constexpr FoolText kRaise{"Raise: 0:00", kCream, 10, {34, 48}};
constexpr float kTextWidth = 80;

constexpr char kRankingCaption[] = "Ranking:";
// Keeps room in the ranking line for the placing, a label of its own because its colour differs.
constexpr char kPlacingGap[] = "     ";

constexpr FoolImage kRewardsPlace = layoutPoint({8, 80});
constexpr float kRewardsClosedScale = 0.2f;
constexpr float kRewardsGrowSeconds = 0.2f;
constexpr float kRewardsOpenSeconds = 5;

// Null until the configuration of my tournament's room has arrived.
TournamentRoomPtr configuredRoom() {
    TournamentRoomPtr room = CDataManager::sharedDataManager()->GetTournamentCurrentRoomInfo();
    return room && room->m_iConfigResult == 0 ? room : nullptr;
}

Label* addText(Node& panel, const FoolText& layout) {
    Label* label = addTo(panel, makeLabel(layout));
    label->setAnchor({0, 0.5f});
    return label;
}

void setFittedText(Label& label, const std::string& text, float width) {
    label.setText(text);
    // The label is used again and again, and the scale left from a longer text would otherwise
    // carry over to a shorter one.
    label.setScale(1);
    shrinkToWidth(label, width);
}

float widthInRanking(std::string_view text) {
    // A label made just for measuring, in the layout of the ranking, so that the widths match what
    // is drawn.
    return makeLabel(kRanking, text)->contentSize().width;
}

} // namespace

TournamentGameInfo* TournamentGameInfo::create() {
    return make<TournamentGameInfo>();
}

void TournamentGameInfo::onEnter() {
    GCGameLayer::onEnter();
    // A touch on the panel opens the rewards and is still passed on to what lies below.
    setSwallowsTouches(false);
    setTouchPriority(kMenuTouchPriority);
    setTouchEnabled(true);

    m_parts.background = addTo(*this, makeSprite(kBackground));
    if (!configuredRoom()) return;

    m_parts.ranking = addText(*this, kRanking);
    m_parts.placing = addTo(*this, makeLabel(kPlacing));
    m_parts.placing->setAnchor({1, 0.5f});
    // The placing is anchored at its right end, which lies where the gap ends: with a caption 40
    // wide and a gap of 12 that is x = 34 + 40 + 12 = 86.
    m_parts.placing->setPosition(kRanking.position() +
                                 Point(widthInRanking(kRankingCaption) + widthInRanking(kPlacingGap), 0));
    m_parts.pot = addText(*this, kPot);
    m_parts.raise = addText(*this, kRaise);
    // Created once but not added yet. m_parts keeps hold of it, so it can be opened and closed
    // repeatedly.
    m_parts.rewards = TournamentRewardLayer::create(this);
    OnUpdateMyPlacing();
    OnUpdatePotLimit();
}

void TournamentGameInfo::onExit() {
    GCGameLayer::onExit();
    // With the labels gone, updates that arrive later find null and return.
    m_parts = {};
    m_iSecondsToRaise = 0;
}

bool TournamentGameInfo::onTouchBegan(const Touch& touch) {
    if (!isTouchWithin(*this, m_parts.background->boundingBox(), touch)) return false;
    ShowRewardInfo(true, true);
    return true;
}

void TournamentGameInfo::OnUpdateMyPlacing() {
    const CDataManager& data = *CDataManager::sharedDataManager();
    if (!m_parts.ranking || !data.m_pCurrentTournamentGame) return;

    const std::size_t players = data.m_pCurrentTournamentGame->m_vcPlacing.size();
    // For nine players the text has the gap before "/9", and my placing is laid over that gap.
    m_parts.ranking->setText(fmt::format("{}{}/{}", kRankingCaption, kPlacingGap, players));
    setFittedText(*m_parts.placing, std::to_string(data.GetMyPlacing()), widthInRanking(kPlacingGap));
}

void TournamentGameInfo::OnUpdatePotLimit() {
    if (!m_parts.pot) return;
    const std::int64_t limit = CDataManager::sharedDataManager()->m_tarrowTableInfo.maxpotscore();
    setFittedText(*m_parts.pot, fmt::format("Pot: {}", limit), kTextWidth);

    const TournamentRoomPtr room = configuredRoom();
    m_iSecondsToRaise = room ? room->m_config.intervaltochangebasescorebyseconds() : 0;
    // A countdown under way is replaced, not joined by a second one. Without an interval none is
    // started and the text stays as it was.
    unschedule(&TournamentGameInfo::OnScheduleRaiseTime);
    if (m_iSecondsToRaise > 0) schedule(&TournamentGameInfo::OnScheduleRaiseTime, 1);
}

void TournamentGameInfo::OnScheduleRaiseTime() {
    --m_iSecondsToRaise;
    // An interval of 125 s first shows after one second, as "2:04". At 0:00 the countdown stops
    // until the next update of the pot limit.
    m_parts.raise->setText(fmt::format("Raise: {}:{:02}", m_iSecondsToRaise / 60, m_iSecondsToRaise % 60));
    if (m_iSecondsToRaise == 0) unschedule(&TournamentGameInfo::OnScheduleRaiseTime);
}

void TournamentGameInfo::ShowRewardInfo(bool show, bool animate) {
    if (!m_parts.rewards) return;
    unschedule(&TournamentGameInfo::onRewardsTimeUp);
    // Whether the rewards are open is told by their being on the running scene, which stays true
    // while they shrink. That is why the last step of closing still gets past this line.
    if (show == m_parts.rewards->isRunning()) return;

    if (show) {
        openRewards(animate);
    } else {
        closeRewards(animate);
    }
}

void TournamentGameInfo::openRewards(bool animate) {
    TournamentRewardLayer* rewards = addTo(*this, m_parts.rewards.get());
    // It grows out of the panel's corner.
    rewards->setAnchor({});
    rewards->setPosition(kRewardsPlace.position());
    // Needed at each opening, since an animated close leaves the layer at the small scale.
    rewards->setScale(animate ? kRewardsClosedScale : 1);
    if (animate) rewards->runAction(action::scaleTo(kRewardsGrowSeconds, 1));
    scheduleOnce(&TournamentGameInfo::onRewardsTimeUp, kRewardsOpenSeconds);
}

void TournamentGameInfo::closeRewards(bool animate) {
    if (!animate) {
        removeChild(m_parts.rewards);
        return;
    }
    // Closing takes two passes: the layer shrinks, and then the call comes back through
    // ShowRewardInfo without animation, which removes it.
    m_parts.rewards->runAction(action::sequence(action::scaleTo(kRewardsGrowSeconds, kRewardsClosedScale),
                                                action::call([this] { ShowRewardInfo(false, false); })));
}

void TournamentGameInfo::onRewardsTimeUp() {
    ShowRewardInfo(false, true);
}
