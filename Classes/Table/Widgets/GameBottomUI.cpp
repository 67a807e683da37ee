/*
 * Runs the betting bar through one turn of mine. The server's turn message fills the offer, sets
 * the amount to its lower bound, titles the buttons and slides the bar up while the room line
 * fades out. All five buttons report to OnClickGameBtn(), which changes the amount or hands over
 * to bet(), askToShow() or pack(). Those use endTurn() to slide the bar away and then talk to the
 * server. m_bBarShown is the state the bar is heading for, and it decides whether a press counts.
 */
#include "Classes/Table/Widgets/GameBottomUI.h"

#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/CDataManager.h"
#include "Classes/Table/Common/SeatPlaces.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr char kMinusPicture[] = "ZaraZorUduzi/bn_gamebottom_gamebtn-0-0.png";
constexpr char kNoMinusPicture[] = "ZaraZorUduzi/bn_gamebottom_gamebtn-0-1.png";
constexpr char kPlusPicture[] = "ZaraZorUduzi/bn_gamebottom_gamebtn-1-0.png";
constexpr char kNoPlusPicture[] = "ZaraZorUduzi/bn_gamebottom_gamebtn-1-1.png";
constexpr char kActionPicture[] = "ZaraZorUduzi/bn_gamebottom_gamebtn-2-0.png";

constexpr FoolText kRoomLine{"", {238, 185, 1}, 12, {284, 20}};
// The bar's parts are laid out in the strip's own coordinates, so the bar stands at the origin
// when it is up. Moved 40 down, parts at y = 20 end at y = -20.
constexpr FoolImage kBarHidden = layoutPoint({0, -40});
constexpr FoolImage kScoreBackground{"ZaraZorUduzi/img_gamebottom_score_bg.png", {253, 20}};
constexpr FoolText kScore{"", {255, 246, 69}, 16, {253, 20}};
constexpr FoolButton kMinusButton{kMinusPicture, kMinusPicture, kNoMinusPicture, {191, 20}};
constexpr FoolButton kPlusButton{kPlusPicture, kPlusPicture, kNoPlusPicture, {315, 20}};
constexpr FoolButton kBetButton{kActionPicture, kActionPicture, {}, {376, 20}};
constexpr FoolButton kShowButton = kBetButton.at({465, 20});
constexpr FoolButton kPackButton = kBetButton.at({130, 20});
constexpr FoolText kTitle{"", kWhite, 13};
constexpr Point kTitleOffset{0, 2};
constexpr float kScoreWidth = 80;

constexpr int kBarZOrder = 10;
constexpr int kScoreBackgroundZOrder = 2;
constexpr int kScoreZOrder = 4;
constexpr float kSlideSeconds = 0.2f;

void setTitle(GCButton& button, std::string_view title) {
    button.SetButtonTitleWithLabel(makeLabel(kTitle, title), kTitleOffset);
}

NetworkMsgSender& server() {
    return *NetworkMsgSender::sharedNetworkMsgSender();
}

} // namespace

GameBottomUI* GameBottomUI::create(TableGameDelegate* table) {
    return make<GameBottomUI>(table);
}

void GameBottomUI::onEnter() {
    GCGameLayer::onEnter();
    m_parts.roomLine = addTo(*this, makeLabel(kRoomLine));
    UpdateRoomInfo();
    buildBar();
}

void GameBottomUI::onExit() {
    GCGameLayer::onExit();
    // The public methods test these pointers, so a call that comes while the strip is off stage
    // does nothing.
    m_parts = {};
    m_offer = {};
    m_llAmount = 0;
    // Left true, it would make the next ShowGameBtn(true, ...) return early and keep the new bar
    // hidden.
    m_bBarShown = false;
}

void GameBottomUI::buildBar() {
    m_parts.bar = addTo(*this, Layer::create(), kBarZOrder);
    m_parts.bar->addChild(makeSprite(kScoreBackground), kScoreBackgroundZOrder);
    m_parts.score = addTo(*m_parts.bar, makeLabel(kScore), kScoreZOrder);

    const auto addButton = [this](const FoolButton& layout) {
        return addTo(*m_parts.bar, GCButton::create(layout, {this, &GameBottomUI::OnClickGameBtn}));
    };
    m_parts.minus = addButton(kMinusButton);
    m_parts.plus = addButton(kPlusButton);
    m_parts.bet = addButton(kBetButton);
    m_parts.show = addButton(kShowButton);
    m_parts.pack = addButton(kPackButton);
    // m_bBarShown is still false here, so this puts the new bar in its hidden place without a
    // slide.
    OnCallMoveGameBtnEnd();
}

void GameBottomUI::UpdateRoomInfo() {
    if (!m_parts.roomLine) return;
    const Tarrow::TarrowTableInfo& room = CDataManager::sharedDataManager()->m_tarrowTableInfo;
    m_parts.roomLine->setText(
        fmt::format("Max Chaal:{}   Pot limit:{}   {} blinds", static_cast<std::uint64_t>(room.maxaddscorecell()),
                    static_cast<std::uint64_t>(room.maxpotscore()), room.maxhandcounttolookcard()));
}

void GameBottomUI::ShowRoomInfo(bool show, bool animated) {
    Label* line = m_parts.roomLine;
    if (!line) return;

    // Otherwise the hide() at the end of an earlier fade could still strike after the line was
    // asked for again.
    line->stopAllActions();
    if (!animated) {
        // A fade that was cut short may have left the line half transparent.
        line->setOpacity(255);
        line->setVisible(show);
    } else if (show) {
        // The delay lasts as long as the bar's slide, so the line comes back once the bar is out
        // of its way.
        line->runAction(action::sequence(action::delay(kSlideSeconds), action::show(), action::fadeIn(kSlideSeconds)));
    } else {
        line->runAction(action::sequence(action::fadeOut(kSlideSeconds), action::hide()));
    }
}

void GameBottomUI::ShowGameBtn(const Tarrow::TarrowServerChangeCurrentUser& turn) {
    if (!m_parts.bar) return;
    // The offer has to be in place before SetAddScore(), which compares the amount with both its
    // bounds to switch the plus and minus buttons.
    m_offer = {turn.currentfilter(), turn.scoretoaddmin(), turn.scoretoaddmax()};
    SetAddScore(m_offer.lowest);

    setTitle(*m_parts.bet, m_offer.allows(Tarrow::ACTION_LOOK_CARD) ? "BLIND" : "CHAAL");
    // Where both are allowed, a press asks for the show.
    setTitle(*m_parts.show, m_offer.allows(Tarrow::ACTION_SHOW) ? "SHOW" : "SIDE SHOW");
    // The two bits are joined into one mask, so the button shows if either of them is allowed.
    m_parts.show->setVisible(m_offer.allows(Tarrow::ACTION_SHOW | Tarrow::ACTION_SIDE_SHOW));
    setTitle(*m_parts.pack, "PACK");
    ShowGameBtn(true, true);
}

void GameBottomUI::ShowGameBtn(bool show, bool animated) {
    // If the bar is up already, a new turn message has changed its texts by now, and no second
    // slide starts.
    if (!m_parts.bar || show == m_bBarShown) return;
    m_bBarShown = show;
    ShowRoomInfo(!show, animated);

    // Stops a slide the other way together with its end call.
    m_parts.bar->stopAllActions();
    if (!animated) {
        OnCallMoveGameBtnEnd();
        return;
    }
    // Only the way in needs this. On the way out the bar stays visible until
    // OnCallMoveGameBtnEnd() hides it.
    if (show) m_parts.bar->setVisible(true);
    m_parts.bar->runAction(action::sequence(action::moveTo(kSlideSeconds, show ? Point() : kBarHidden.position()),
                                            action::call([this] { OnCallMoveGameBtnEnd(); })));
}

void GameBottomUI::OnCallMoveGameBtnEnd() {
    m_parts.bar->setVisible(m_bBarShown);
    m_parts.bar->setPosition(m_bBarShown ? Point() : kBarHidden.position());
}

void GameBottomUI::SetAddScore(std::int64_t amount) {
    if (!m_parts.bar) return;
    m_llAmount = amount;
    m_parts.score->setText(std::to_string(amount));
    // A longer amount before this one may have left the label shrunk.
    m_parts.score->setScale(1);
    shrinkToWidth(*m_parts.score, kScoreWidth);

    const bool fixed = m_offer.lowest == m_offer.highest;
    // An amount between the bounds leaves both buttons as they were. With an offer of 100 to 200,
    // 100 enables plus alone and 200 minus alone, while 150 returns here. With 100 to 100 both are
    // disabled.
    if (!fixed && amount != m_offer.lowest && amount != m_offer.highest) return;
    m_parts.minus->SetButtonEnabled(!fixed && amount == m_offer.highest);
    m_parts.plus->SetButtonEnabled(!fixed && amount == m_offer.lowest);
}

void GameBottomUI::OnClickGameBtn(Object* sender) {
    const std::optional<LogicSeat> mySeat = myLogicSeat();
    // endTurn() clears m_bBarShown before the slide out begins, so a second press on the moving
    // bar sends nothing.
    if (!m_bBarShown || !mySeat) return;

    if (m_parts.minus->IsButtonObject(sender)) {
        countEvent("onScoreSub");
        SetAddScore(m_offer.lowest);
    } else if (m_parts.plus->IsButtonObject(sender)) {
        countEvent("onScoreAdd");
        SetAddScore(m_offer.highest);
    } else if (m_parts.bet->IsButtonObject(sender)) {
        bet(*mySeat);
    } else if (m_parts.show->IsButtonObject(sender)) {
        askToShow(*mySeat);
    } else {
        // Of the five buttons that share this handler, pack is the one left.
        pack(*mySeat);
    }
}

void GameBottomUI::bet(LogicSeat mySeat) {
    countEvent("onScoreBet");
    if (m_pTable->JudgeHaveEnoughChips(m_llAmount)) {
        // Hiding the bar doesn't touch m_llAmount, so what is sent is the amount that was just
        // checked. When the chips don't suffice, the bar stays up and the turn goes on.
        endTurn(mySeat);
        server().AddScore_DodAdaRur(mySeat.number(), m_llAmount, Tarrow::ACTION_BET);
    } else {
        stopShaking(mySeat);
    }
}

void GameBottomUI::askToShow(LogicSeat mySeat) {
    endTurn(mySeat);
    if (!m_pTable->JudgeHaveEnoughChips(0)) return;

    // Tested in the same order as for the title in ShowGameBtn(), so that the button asks for what
    // it says.
    if (m_offer.allows(Tarrow::ACTION_SHOW)) {
        countEvent("onShow");
        server().Show(mySeat.number());
    } else if (m_offer.allows(Tarrow::ACTION_SIDE_SHOW)) {
        countEvent("onSideShow");
        server().SideShowRequest(mySeat.number());
    }
}

void GameBottomUI::pack(LogicSeat mySeat) {
    countEvent("onQipai");
    endTurn(mySeat);
    server().GiveUp_DodAdaRur(mySeat.number());
}

// Only clears the table's signs of my turn; the callers send the message to the server.
void GameBottomUI::endTurn(LogicSeat mySeat) {
    m_pTable->OnResetGameClock();
    stopShaking(mySeat);
    ShowGameBtn(false, true);
}

void GameBottomUI::stopShaking(LogicSeat mySeat) {
    // The table shakes cards by their place on the screen, so the logic seat is converted first.
    m_pTable->OnShakeHandCard(m_pTable->GetUISeatFromLogic(mySeat), false);
}
