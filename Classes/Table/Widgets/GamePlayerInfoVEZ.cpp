#include "Classes/Table/Widgets/GamePlayerInfoVEZ.h"

#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/Table/Common/SeatPlaces.h"

using namespace engine;

namespace {

constexpr FoolImage kBetTag{"img_GamePlay_TotalAddScore_VEZ.png"};
constexpr SeatPlaces kBetTagPlaces({{406, 209}, {437, 165}, {239, 143}, {131, 165}, {162, 209}});
constexpr FoolText kBet{"", {255, 220, 0}, 10};
// Clear of the chip at the tag's end.
constexpr float kBetIndent = 5;
constexpr float kBetWidth = 38;

constexpr FoolImage kSeenMark{"ZaraZorUduzi/img_GamePlay_Mingpai.png"};
constexpr SeatPlaces kSeenMarkPlaces({{388, 252}, {463, 130}, {282, 90}, {105, 130}, {180, 252}});

constexpr char kBuyGiftPicture[] = "img_BuyGift_normal.png";
constexpr std::size_t kShortestGiftFile = 11;
// The button is made anew whenever the gift changes, and would then be asked before a popup that lies over it.
constexpr int kGiftTouchPriority = kMenuTouchPriority + 1;

} // namespace

GamePlayerInfoVEZ* GamePlayerInfoVEZ::create(TableGameDelegate* table, UISeat seat) {
    return make<GamePlayerInfoVEZ>(table, seat);
}

void GamePlayerInfoVEZ::ShowTotalAddScoreOneTurn(bool show, std::int64_t amount) {
    if (!show) {
        removeChild(std::exchange(m_pBetTag, nullptr));
        removeChild(std::exchange(m_pBet, nullptr));
        return;
    }
    if (!m_pBetTag) addBetTag();
    m_pBet->setText("$ " + Utility::GetSimpleNum(amount, true));
    m_pBet->setScale(1);
    shrinkToWidth(*m_pBet, kBetWidth);
}

void GamePlayerInfoVEZ::addBetTag() {
    const bool mirrored = isOnTheRight(m_seat);
    Sprite* tag = addTo(*this, makeSprite(kBetTag));
    tag->setPosition(kBetTagPlaces[m_seat]);
    tag->setFlippedX(mirrored);
    m_pBetTag = tag;

    m_pBet = addTo(*this, makeLabel(kBet));
    m_pBet->setPosition(tag->position() + Point(mirrored ? -kBetIndent : kBetIndent, 0));
}

void GamePlayerInfoVEZ::ShowMingPic(bool show) {
    if (!show) {
        removeChild(std::exchange(m_pSeenMark, nullptr));
    } else if (!m_pSeenMark) {
        m_pSeenMark = addTo(*this, makeSprite(kSeenMark));
        m_pSeenMark->setPosition(kSeenMarkPlaces[m_seat]);
    }
}

void GamePlayerInfoVEZ::ShowAvatarGift(bool show, const std::string& file) {
    removeChild(std::exchange(m_pGiftButton, nullptr));
    if (!show) return;

    const bool hasGift = file.size() >= kShortestGiftFile;
    const std::string picture = hasGift ? file : kBuyGiftPicture;
    GCButton* button = GCButton::CreateWithFile(picture, picture, {}, {this, &GamePlayerInfoVEZ::OnClickAvatarGift});
    button->setPosition(kGiftPlaces[m_seat]);
    button->setTouchPriority(kGiftTouchPriority);
    if (hasGift) button->item()->setScale(kGiftScale);
    m_pGiftButton = addTo(*this, button);
}

void GamePlayerInfoVEZ::OnClickAvatarGift() {
    m_pTable->OnShowGiftLayer(m_seat);
}
