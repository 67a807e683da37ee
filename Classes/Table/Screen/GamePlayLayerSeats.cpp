// The seats: their numbering, and the avatar and the sit-down button of each.
#include "Classes/Table/Screen/GamePlayLayer.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/State/Containers.h"
#include "Classes/Table/Common/SeatPlaces.h"
#include "Classes/Table/Screen/MyTable.h"
#include "Platform/Engine/Services/Log.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr char kAvatarFrame[] = "img_Player_MyAvatarBackground.png";
constexpr int kAvatarZ = 10;

// The tables of these games use their slots in order.
constexpr std::array kSlotForSeatGameTypes{113, 129};

} // namespace

// For types 113 and 129 the slot is the seat itself, so seat 4 has slot 4. Other types depend on
// the seat count too.
int seatid(GameServer::EnumGameType gameType, int seatCount, int seat) {
    if (std::ranges::count(kSlotForSeatGameTypes, static_cast<int>(gameType)) > 0) return seat;
    return Utility::seatid(gameType, seatCount, seat);
}

UISeat GamePlayLayer::ConvertSeatIdToGUISeatId(LogicSeat seat) const {
    const std::optional<LogicSeat> mine = myLogicSeat();
    return m_myUISeat.turnedBy(seat.number() - (mine ? mine->number() : m_myUISeat.number()));
}

// This changes the map only and moves nothing already drawn. Whoever calls it must draw the seats'
// contents again, or they stay at the places of the old numbering.
void GamePlayLayer::ConvertAllSeatID() {
    for (const LogicSeat seat : LogicSeat::all()) m_seatMap[seat] = ConvertSeatIdToGUISeatId(seat);
}

// The map gives each logic seat a UI seat of its own, so the first match is the only one. It is
// searched backwards because no reverse map is kept that could fall out of step.
LogicSeat GamePlayLayer::GetLogicSeatFromUISeat(UISeat seat) const {
    for (const LogicSeat candidate : LogicSeat::all()) {
        if (m_seatMap[candidate] == seat) return candidate;
    }
    return {};
}

// The search is by user, not by seat, so it needs no numbering. A user who is not among the
// table's users counts as not playing.
bool GamePlayLayer::isUserPlaying(std::uint64_t userID) {
    return std::ranges::any_of(clientState().m_mapMyTableUserInfo, [userID](const auto& entry) {
        return entry.second.m_uUserID == userID && entry.second.m_bIsPlaying;
    });
}

void GamePlayLayer::setUserIsPlaying(LogicSeat seat, bool playing) {
    if (SuserFullInfo* user = userAt(seat)) user->m_bIsPlaying = playing;
}

void GamePlayLayer::setAllUserIsPlaying(bool playing) {
    for (const LogicSeat seat : LogicSeat::all()) setUserIsPlaying(seat, playing);
}

void GamePlayLayer::CreateAvatar(UISeat seat) {
    AvatarControl* avatar =
        AvatarControl::create(AvatarControl::headPictureOf(0, -1), kAvatarFrame, {this, &GamePlayLayer::onAvatarClick});
    // avatarAt dereferences without a test, so each seat must hold an avatar, even a blank one.
    if (!avatar) {
        engine::log("The avatar of seat {} lacks a picture; the seat gets a blank one", seat.number());
        avatar = AvatarControl::createBlank();
    }
    avatar->setPosition(kSeatAnchors[seat]);
    avatar->SetUIPos(seat.number());
    avatar->setVisible(false);
    m_pAvatar[seat] = addTo(*this, avatar, kAvatarZ);
}

void GamePlayLayer::ShowAvatar(UISeat seat, bool visible) {
    avatarAt(seat).setVisible(visible);
}

void GamePlayLayer::SetAvatarGray(UISeat seat, bool grey) {
    avatarAt(seat).setGrey(grey);
}

void GamePlayLayer::ChangeAvatarName(UISeat seat, const std::string& name, Color color) {
    AvatarControl& avatar = avatarAt(seat);
    avatar.setNickNameColor(color);
    avatar.setNickName(name);
}

// The name goes back to white as well, so this also undoes a text or colour put in its place by
// ChangeAvatarName. A free seat is left as it is.
void GamePlayLayer::showNickName(LogicSeat seat) {
    if (const SuserFullInfo* user = userAt(seat))
        ChangeAvatarName(GetUISeatFromLogic(seat), user->m_strNickName, kWhite);
}

void GamePlayLayer::ResetAllAvatarName() {
    for (const LogicSeat seat : LogicSeat::all()) showNickName(seat);
}

Point GamePlayLayer::GetAvatarPosition(UISeat seat) const {
    return avatarAt(seat).position();
}

// An avatar's position is its centre, so half the size is taken off to get the corner: a 60 by 80
// avatar at (100, 100) has its area start at (70, 60).
std::optional<Rect> GamePlayLayer::GetAvatarArea(UISeat seat) const {
    const Size size = avatarAt(seat).contentSize();
    return Rect(GetAvatarPosition(seat) - size.centre(), size);
}

void GamePlayLayer::ShowLastOperation(UISeat seat, const std::string& text) {
    const LastOperation& last = m_lastOperation[seat];
    if (!last.mark || !last.label) return;
    last.mark->setVisible(true);
    last.label->setVisible(true);
    last.label->setText(text);
}

void GamePlayLayer::HideLastOperation(UISeat seat) {
    const LastOperation& last = m_lastOperation[seat];
    if (!last.mark || !last.label) return;
    last.mark->setVisible(false);
    last.label->setVisible(false);
    last.label->setText("");
}

// Null means that the seat has no place in the layout, and callers must test for it:
// CreateSitdownSp then adds no button, and ShowEmotionAnimation shows no face.
const FoolButton* GamePlayLayer::sitDownRecord(UISeat seat) const {
    const int slot = isThreeCardGame(m_gameType) ? seat.number() : seatid(m_gameType, m_iSeatCount, seat.number());
    return findAt(m_pLayout->sitDownButtons, slot);
}

void GamePlayLayer::CreateSitdownSp(UISeat seat) {
    if (const FoolButton* record = sitDownRecord(seat)) {
        // The button keeps the UI seat, since it stays where it is when the numbering turns. The
        // logic seat behind it has to be looked up at the time of the tap.
        m_pSitDownButton[seat] = addTo(*this, makeButton(*record, [this, seat] { onSitDown(seat); }));
    }
}

void GamePlayLayer::SetAllSitDownSpVisble(bool visible) {
    for (const UISeat seat : UISeat::all()) SetSitDownSpVisble(seat, visible);
}

void GamePlayLayer::SetSitDownSpVisble(UISeat seat, bool visible) {
    if (Menu* button = m_pSitDownButton[seat]) button->setVisible(visible);
}

void GamePlayLayer::UpdateSitdownSpState() {
    SetAllSitDownSpVisble(!myLogicSeat());
    for (const LogicSeat seat : occupiedSeats()) SetSitDownSpVisble(GetUISeatFromLogic(seat), false);
}
