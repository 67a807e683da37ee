// What the players say: bubbles for words, and a bobbing face for an emotion.
#include "Classes/Table/Screen/GamePlayLayer.h"

#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/Table/Chat/CEmotionPicker.h"
#include "Classes/Table/Screen/MyTable.h"

using namespace engine;

namespace {

// Bubbles lie above the avatars, and the faces of emotions above the bubbles, so a face is not
// covered by what the same player says.
constexpr int kBubbleZ = 91;
constexpr int kEmotionZ = 100;
constexpr int kFirstEmotionTag = 1000;

constexpr float kBobHeight = 20;
constexpr float kBobSeconds = 0.5f;
constexpr int kBobs = 3;
constexpr float kRestSeconds = 1;

// One tag for each logic seat, so seat 3 has 1003. The tag is the only handle on a face: no member
// points to it, and removeEmotion finds it by this number.
int emotionTag(LogicSeat seat) {
    return kFirstEmotionTag + seat.number();
}

} // namespace

void GamePlayLayer::onChatMsg(const GameServer::GameServerTableChat& chat) {
    switch (chat.chattype()) {
    case GameServer::CHAT_TYPE_TEXT: onShowChatTextMsg(chat); break;
    case GameServer::CHAT_TYPE_QUICK_PHRASE:
        onShowChatTextMsg(chat);
        playQuickChatVoice(leadingInt(chat.msg()));
        break;
    case GameServer::CHAT_TYPE_EMOTION:
        // A face needs a seat to bob over, so an emotion from a sender without one is dropped,
        // while a spectator's text is still shown.
        if (const auto seat = LogicSeat::of(chat.senderseatid())) ShowEmotionAnimation(*seat, leadingInt(chat.msg()));
        break;
    default: break;
    }
}

void GamePlayLayer::onShowChatTextMsg(const GameServer::GameServerTableChat& chat) {
    countEvent("onShowChatTextMsg");
    const std::optional<LogicSeat> seat = LogicSeat::of(chat.senderseatid());
    const bool spectator = chat.senderseatid() == SuserFullInfo::kNoSeat;
    const std::string text = clientState().textOfTableChat(chat);
    // A seat number that is neither a seat nor kNoSeat is dropped here, before it could pass for a
    // spectator below.
    if (text.empty() || (!seat && !spectator)) return;

    // UI seats count from 0, so the seat count is the first free number: with five seats they are
    // 0 to 4, and all spectators share position 5.
    const int position = seat ? GetUISeatFromLogic(*seat).number() : m_iSeatCount;
    // The old bubble must go first. Storing the new one overwrites the map's entry, and the old
    // bubble would stay on the table with nothing left to remove it by.
    removeChatText(position);
    CBubbleChatControl* bubble = CBubbleChatControl::Create(m_iSeatCount, position);
    bubble->m_pDelegate = this;
    bubble->ShowChatMsg(spectator ? engine::Paragraphs{chat.sendernick(), ":", text} : engine::Paragraphs(text));
    m_mapBubble[position] = addTo(*this, bubble, kBubbleZ);
}

void GamePlayLayer::removeChatText(int position) {
    // The entry leaves the map before the bubble leaves the table, so a second call for the same
    // position finds nothing and does nothing.
    if (const auto entry = m_mapBubble.extract(position)) entry.mapped()->removeFromParent();
}

// Each removal erases an entry, so the loop takes the first one afresh instead of walking the map
// with an iterator that would become invalid.
void GamePlayLayer::removeAllChatText() {
    while (!m_mapBubble.empty()) removeChatText(m_mapBubble.begin()->first);
}

void GamePlayLayer::ShowEmotionAnimation(LogicSeat seat, int emotion) {
    const FoolButton* place = sitDownRecord(GetUISeatFromLogic(seat));
    const std::string picture = CEmotionPicker::GetEmotionFilenameFromIndex(emotion);
    if (!place || picture.empty()) return;

    // Two faces of one seat would share a tag, and the end of the first animation could take away
    // the second face.
    removeEmotion(seat);
    Sprite* face = addTo(*this, makeSprite({picture}), kEmotionZ, emotionTag(seat));
    face->setPosition(place->position());
    // One bob goes up 20 and back down in a second. Three bobs and the rest of a second keep the
    // face for about four seconds, and then it removes itself.
    ActionPtr bob =
        action::sequence(action::moveBy(kBobSeconds, {0, kBobHeight}), action::moveBy(kBobSeconds, {0, -kBobHeight}));
    face->runAction(action::sequence(action::repeat(std::move(bob), kBobs), action::delay(kRestSeconds),
                                     action::call([this, seat] { DynamicEmotionFinishCallBack(seat); })));
}

void GamePlayLayer::removeEmotion(LogicSeat seat) {
    removeChildByTag(emotionTag(seat));
}
