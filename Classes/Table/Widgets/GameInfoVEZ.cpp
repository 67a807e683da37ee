/*
 * Draws the passing notices over the table: the dealer's marker, the banner, the hint, the hand
 * count, the time and the gifts in flight. The server's notices about shows come with logic seats;
 * their names are looked up among the table's users and go through OnShowGameInfo(), which keeps
 * one banner at a time. A side show request to me opens a panel on the parent node instead, so
 * this layer must have been added by then. The marker and the texts are made when they are first
 * needed.
 */
#include "Classes/Table/Widgets/GameInfoVEZ.h"

#include "Classes/AppFrame/Helpers/LocalTime.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/State/CDataManager.h"
#include "Classes/Table/Common/SeatPlaces.h"
#include "Classes/Table/Gifts/BuiltInCatalogue.h"
#include "Classes/Table/Rules/CDodAdaRurGameLogic.h"
#include "Classes/Table/Widgets/GamePlayerInfoVEZ.h"
#include "Classes/Table/Widgets/GameSideShowInfo.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr FoolImage kDealerMarker{"img_GamePlay_DealerIndicator.png", {284, 160}};
// In the order of the UI seats, as OnPlayMoveDealer() indexes them.
constexpr SeatPlaces kDealerPlaces({{444, 209}, {460, 181}, {203, 128}, {108, 181}, {124, 209}});
constexpr float kDealerSeconds = 0.5f;

constexpr FoolImage kBannerBackground{"ZaraZorUduzi/img_GamePlay_GameInfo_bg.png", {284, 200}};
constexpr FoolText kOnlyLine{"", kWhite, 14, {284, 200}};
// The two lines stand 8 above and 8 below the place of a single one.
constexpr FoolText kFirstLine = kOnlyLine.at({284, 208});
constexpr FoolText kSecondLine = kOnlyLine.at({284, 192});
constexpr Color kNameColor{167, 255, 95};
constexpr float kLongestLine = 284;
constexpr int kBannerZOrder = 2;
constexpr float kBannerSeconds = 2;
constexpr float kBannerFadeSeconds = 0.3f;

constexpr int kSideShowPanelZOrder = kTopZOrder - 1;

constexpr FoolImage kHintBubble{"img_GamePlay_WinScore_Bubble.png", {319, 50}};
constexpr FoolText kHint{"", {255, 220, 0}, 10, {319, 50}};
constexpr int kHintZOrder = 1;

constexpr FoolText kHandCount{"", {255, 255, 0}, 10, {528, 48}, {90, 12}};
constexpr FoolText kTime{"", kWhite, 12, {547, 20}};
constexpr float kTimeRefreshSeconds = 10;

constexpr float kGiftFlightSeconds = 0.5f;
constexpr float kGiftFadeSeconds = 0.5f;

struct Words {
    std::string text;
    Color color = kWhite;
};

// The layout is held by reference, so it must outlive the line; the constants above do.
struct BannerLine {
    const FoolText& layout;
    std::vector<Words> parts;
};

// None if a name is lacking.
std::vector<BannerLine> bannerLines(GameInfoKind kind, const GameInfoVEZ::Name& first,
                                    const GameInfoVEZ::Name& second) {
    // The one kind that needs no name, so it is settled before the names are tested.
    if (kind == GameInfoKind::PotLimitReached) return {{kOnlyLine, {{"Pot limit reached"}}}};
    if (!first) return {};

    const Words player{*first, kNameColor};
    if (kind == GameInfoKind::ShowRequested) return {{kOnlyLine, {player, {" requested to show"}}}};
    if (kind == GameInfoKind::SideShowDenied) {
        return {{kFirstLine, {player, {" has denied the"}}}, {kSecondLine, {{"side show"}}}};
    }
    // Without the second name this falls through to the empty result, and no banner appears.
    if (kind == GameInfoKind::SideShowRequested && second) {
        return {{kFirstLine, {player, {" requested a side show"}}},
                {kSecondLine, {{"against "}, {*second, kNameColor}}}};
    }
    return {};
}

// The parts stand side by side, centred together, and shrink together for a long name.
void addLine(Node& banner, const BannerLine& line) {
    std::vector<Label*> labels;
    float width = 0;
    for (const Words& part : line.parts) {
        Label* label = labels.emplace_back(addTo(banner, makeLabel(line.layout, part.text)));
        label->setColor(part.color);
        width += label->contentSize().width;
    }

    // Parts of 200 and 155 make 355, so the scale is 284 / 355 = 0.8. Around x = 284 the line then
    // starts at 142, the second part at 142 + 160 = 302, and the end is at 426. A line of up to
    // 284 keeps its size.
    const float scale = std::min(1.0f, kLongestLine / width);
    Point place = line.layout.position() - Point(width * scale / 2, 0);
    for (Label* label : labels) {
        label->setAnchor({0, 0.5f});
        label->setScale(scale);
        label->setPosition(place);
        // The content size doesn't include the label's scale, so it is applied here again.
        place.x += label->contentSize().width * scale;
    }
}

GameInfoVEZ::Name nameAt(int seat) {
    const auto& users = CDataManager::sharedDataManager()->m_mapMyTableUserInfo;
    // A seat that nobody holds in the client state gives no name, and the callers then show
    // nothing.
    const auto found = users.find(seat);
    if (found == users.end()) return std::nullopt;
    return found->second.m_strNickName;
}

} // namespace

GameInfoVEZ* GameInfoVEZ::create(TableGameDelegate* table) {
    return make<GameInfoVEZ>(table);
}

void GameInfoVEZ::OnPlayMoveDealer(UISeat seat) {
    // The first move starts from the marker's layout place, and later ones from the last dealer's
    // seat.
    if (!m_pDealerMarker) m_pDealerMarker = addTo(*this, makeSprite(kDealerMarker));
    m_pDealerMarker->runAction(action::moveTo(kDealerSeconds, kDealerPlaces[seat]));
}

void GameInfoVEZ::OnShowGameInfo(bool show, GameInfoKind kind, const Name& first, const Name& second) {
    // The timer of the banner before would otherwise fade the new one too early, or find no banner
    // at all.
    unschedule(&GameInfoVEZ::HideGameInfo);
    removeChild(std::exchange(m_pBanner, nullptr));
    const std::vector<BannerLine> lines = bannerLines(kind, first, second);
    // By now the old banner is gone, so a call with `show` false, or with a name lacking, serves
    // to clear it.
    if (!show || lines.empty()) return;

    m_pBanner = addTo(*this, Node::create(), kBannerZOrder);
    m_pBanner->addChild(makeSprite(kBannerBackground));
    for (const BannerLine& line : lines) addLine(*m_pBanner, line);
    scheduleOnce(&GameInfoVEZ::HideGameInfo, kBannerSeconds);
}

void GameInfoVEZ::HideGameInfo() {
    // The banner is a bare node, so its parts are faded one by one. They stay there unseen until
    // the next OnShowGameInfo() removes them.
    for (Node* part : m_pBanner->children()) part->runAction(action::fadeOut(kBannerFadeSeconds));
}

void GameInfoVEZ::OnSideShowRequestNotify(const Tarrow::TarrowServerSideShowRequestNotify& notice) {
    const Name asker = nameAt(notice.seatsideshow());
    const Name asked = nameAt(notice.seatsideshowed());
    // If either player is unknown, a banner that is already up stays as it is.
    if (asker && asked) OnShowGameInfo(true, GameInfoKind::SideShowRequested, asker, asked);
}

void GameInfoVEZ::OnSideShowDenied(const Tarrow::TarrowClientDenySideShow& denial) {
    if (const Name name = nameAt(denial.seatdeny())) OnShowGameInfo(true, GameInfoKind::SideShowDenied, name);
}

void GameInfoVEZ::OnShowRequestNotify(const Tarrow::TarrowServerShowRequestNotify& notice) {
    if (const Name name = nameAt(notice.seatshow())) OnShowGameInfo(true, GameInfoKind::ShowRequested, name);
}

void GameInfoVEZ::OnSideShowRequest(const Tarrow::TarrowClientSideShowRequest& request) {
    // The seat comes from the network, so a number that is no seat ends the request here.
    const std::optional<LogicSeat> asker = LogicSeat::of(request.seatsideshow());
    if (!asker) return;

    // A newer request replaces the panel of an older one, so two never lie on top of each other.
    if (m_pSideShowPanel) m_pSideShowPanel->removeFromParent();
    // The panel takes every touch, so it goes on the table itself, where no open popup can hide it.
    m_pSideShowPanel = addTo(*parent(), GameSideShowInfo::create(m_pTable), kSideShowPanelZOrder);
    m_pSideShowPanel->ShowSideShowRequest(asker);
}

void GameInfoVEZ::OnSideShowCanceled(const Tarrow::TarrowServerSideShowCanceled&) {
    // The running test spares a panel that has already left the stage. Having no asker stands for
    // a request that is called off.
    if (m_pSideShowPanel && m_pSideShowPanel->isRunning()) m_pSideShowPanel->ShowSideShowRequest(std::nullopt);
}

void GameInfoVEZ::OnShowCardHint(bool show, int type) {
    // The bubble and its text are made together, so testing one of them covers both. Hiding a hint
    // that was never shown makes nothing.
    if (!m_pHint) {
        if (!show) return;
        m_pHintBubble = addTo(*this, makeSprite(kHintBubble));
        m_pHint = addTo(*this, makeLabel(kHint), kHintZOrder);
    }
    m_pHintBubble->setVisible(show);
    m_pHint->setVisible(show);
    if (show) m_pHint->setText(CardTypeToText(type));
}

std::string GameInfoVEZ::CardTypeToText(int type) {
    using namespace GAME_LOGIC_DODADARUR;
    switch (type) {
    // The mixed 2-3-5 has a type of its own but is named like any high card.
    case kHighCard:
    case kMixedTwoThreeFive: return localized("High Card");
    case kPair: return localized("Pair");
    case kRun: return localized("Run");
    case kColor: return localized("Color");
    case kPureRun: return localized("Pure Run");
    case kTrail: return localized("Trail");
    // An unknown type leaves the bubble without text.
    default: return {};
    }
}

void GameInfoVEZ::OnShowCurHandCount(bool show, int hands) {
    if (!m_pHandCount) {
        if (!show) return;
        m_pHandCount = addTo(*this, makeLabel(kHandCount, Align::Left));
    }
    m_pHandCount->setVisible(show);
    if (show) m_pHandCount->setText(fmt::format("Current Hands: {}", hands));
}

void GameInfoVEZ::OnShowTime(bool show) {
    // Showing the time twice thus restarts the refresh. On hiding, the timer has to stop before
    // the label goes, since OnScheduleLocalTime() uses the label without a test.
    unschedule(&GameInfoVEZ::OnScheduleLocalTime);
    if (!show) {
        removeChild(std::exchange(m_pTime, nullptr));
        return;
    }
    if (!m_pTime) m_pTime = addTo(*this, makeLabel(kTime, Align::Right));
    // Without this first call the label would stay blank for ten seconds.
    OnScheduleLocalTime();
    schedule(&GameInfoVEZ::OnScheduleLocalTime, kTimeRefreshSeconds);
}

void GameInfoVEZ::OnScheduleLocalTime() {
    m_pTime->setText(timeOfDayText(localTime()));
}

void GameInfoVEZ::OnPlayMoveGift(UISeat from, UISeat to, int giftID) {
    // A gift to oneself has no way to fly, and an id outside the built-in catalogue is ignored.
    if (from == to || !findBuiltInGift(giftID)) return;

    // Each gift has its own sprite and record, so several can be in the air at once. The end call
    // keeps a copy of the record, as this local one is gone when the flight and the fade end a
    // second later.
    const MoveAvatarGiftInfo flight{addTo(*this, makeSprite({giftPictureOf(giftID)})), from, to, giftID};
    flight.sprite->setPosition(kGiftPlaces[from]);
    // The same scale as the player panels use for gifts, so the size fits where it lands.
    flight.sprite->setScale(GamePlayerInfoVEZ::kGiftScale);
    flight.sprite->runAction(action::sequence(action::moveTo(kGiftFlightSeconds, kGiftPlaces[to]),
                                              action::fadeOut(kGiftFadeSeconds),
                                              action::call([this, flight] { OnCallMoveGiftEnd(flight); })));
}

void GameInfoVEZ::OnCallMoveGiftEnd(const MoveAvatarGiftInfo& flight) {
    removeChild(flight.sprite);
}
