// The sign-in panel's four rewards: their buttons, the bubble that shows what one holds, and claiming it.
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Lobby/SignIn/DaliySignInLayer.h"
#include "Classes/Lobby/SignIn/ShowRewardInfo.h"
#include "Classes/Lobby/SignIn/SignInLayout.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

// Stands for the full month whatever its length; SetRewardBnType() lowers it to the days the month
// really has.
constexpr int kWholeMonth = 31;
constexpr struct {
    int days;
    const char* name;
} kRewards[kSignInRewardCount] = {{5, "5 days"}, {10, "10 days"}, {15, "15 days"}, {kWholeMonth, "1 month"}};

constexpr float kButtonY = 75;
constexpr int kBubbleZOrder = 104;

// Inside a button. The pictures are placed by their lower left corner.
constexpr FoolImage kGround{"signIn/img_SignInreward_background.png"};
constexpr FoolImage kGreyGround{"signIn/img_SignInreward_background_s.png"};
constexpr Point kIconPosition{11, 9};
constexpr FoolImage kStamp{"signIn/img_SignIn_HasReceived.png", {60, 20}};
constexpr FoolImage kSteadyFrame{"signIn/img_SignInreward_Frame_2.png"};
constexpr FoolImage kPulsingFrame{"signIn/img_SignInreward_Frame.png"};
constexpr FoolText kName{"", {255, 201, 45}, 12, {85, 21}, {60, 17}};
constexpr FoolText kCaption{"Check in", {255, 246, 238}, 12, {85, 39}, {60, 17}};

constexpr Color kPressedTint{200, 200, 200};
constexpr float kPulseOutSeconds = 1;
constexpr float kPulseInSeconds = 1.5f;

// How a button looks, apart from what it does: grey swaps the pictures, stamped puts the received
// mark in place of the texts, and framed adds the pulsing frame.
struct ButtonStyle {
    bool grey = false;
    bool stamped = false;
    bool framed = false;
};

Sprite* addPicture(Node& parent, const FoolImage& layout, Color tint = kWhite) {
    Sprite* sprite = addTo(parent, makeSprite(layout));
    sprite->setAnchor({0, 0});
    sprite->setColor(tint);
    return sprite;
}

// Called twice for each button, for the normal and for the pressed look. The tint is given to each
// picture separately, so the whole look darkens when pressed.
Node* makeLook(int index, ButtonStyle style, Color tint) {
    Sprite* look = makeSprite(style.grey ? kGreyGround : kGround);
    look->setColor(tint);
    // The files are numbered from 01 and the grey ones end in "s": index 0 gives
    // img_SignInReward_01.png, or img_SignInReward_01s.png when grey.
    const std::string icon = fmt::format("signIn/img_SignInReward_{:02}{}.png", index + 1, style.grey ? "s" : "");
    addPicture(*look, {icon, kIconPosition}, tint);
    if (style.stamped) addPicture(*look, kStamp, tint);
    return look;
}

Menu* makeRewardButton(int index, ButtonStyle style, MenuCallback callback) {
    MenuItem* item = MenuItem::create(makeLook(index, style, kWhite), makeLook(index, style, kPressedTint), nullptr,
                                      std::move(callback));
    // The stamp takes the place of the two texts, so a received reward shows neither.
    if (!style.stamped) {
        item->addChild(makeLabel(kName.withText(kRewards[index].name)));
        item->addChild(makeLabel(kCaption));
    }
    if (style.framed) {
        // The steady frame stays visible while the one over it fades out for 1 second and back in
        // for 1.5, without end.
        addPicture(*item, kSteadyFrame);
        addPicture(*item, kPulsingFrame)
            ->runAction(action::repeatForever(
                action::sequence(action::fadeOut(kPulseOutSeconds), action::fadeIn(kPulseInSeconds))));
    }

    Menu* menu = Menu::create({item});
    // This record is made just for its position(), so that the menu is placed the same way as the
    // other pictures.
    menu->setPosition(FoolImage({}, {kSignInRewardX[index], kButtonY}).position());
    return menu;
}

} // namespace

void DaliySignInLayer::takeRewards(const GameServer::QuerySignInStatusResponse& response) {
    // Emptied first: if the hall sends fewer rewards than there are buttons, the rest hold nothing
    // instead of old items.
    g_signInfo.m_rewards = {};
    // Entries beyond the panel's number of rewards are ignored, and the inner loop limits each
    // reward's items in the same way.
    for (int index = 0; index < std::min(response.signinrewardinfo_size(), kSignInRewardCount); ++index) {
        const GameServer::SignInRewardInfo& sent = response.signinrewardinfo(index);
        RewardInfo& reward = g_signInfo.m_rewards[index];
        reward.m_iRewardType = sent.rewardtype();
        for (int i = 0; i < std::min(sent.rewarditem_size(), RewardInfo::kMostItems); ++i)
            reward.m_vcItems.push_back({sent.rewarditem(i).itemtype(), sent.rewarditem(i).itemcount()});
    }
}

void DaliySignInLayer::SetRewardBnType() {
    for (int index = 0; index < kSignInRewardCount; ++index) {
        RewardState& state = m_shown.rewardStates[index];
        // Relies on the streak and month length left by OnDrawDaily(). In a February of 28 days
        // the last reward needs min(31, 28) = 28 days, while the first still needs 5.
        if (m_shown.streak < std::min(kRewards[index].days, m_shown.monthDays)) {
            state = RewardState::Unreached;
        } else {
            // A reward that has been reached but is no longer claimable counts as received.
            state = g_signInfo.isClaimable(index) ? RewardState::Claimable : RewardState::Received;
        }
    }
}

void DaliySignInLayer::CreateRewardBn() {
    // The states must be fresh before the buttons are built, since each button's style is chosen
    // from them. This also runs alone, after a reward has been claimed.
    SetRewardBnType();
    RemoveRewardBn();
    m_shown.rewardButtons = addTo(*this, Node::create());

    for (int index = 0; index < kSignInRewardCount; ++index) {
        const RewardState state = m_shown.rewardStates[index];
        const ButtonStyle style{.grey = !g_signInfo.m_bValid || state == RewardState::Received,
                                .stamped = state == RewardState::Received,
                                .framed = state == RewardState::Claimable};
        Menu* button = makeRewardButton(index, style, [this, index] { onTouchRewardBn(index); });
        // Without a valid status the buttons are grey and do not react, so no claim can start from
        // old data.
        button->setEnabled(g_signInfo.m_bValid);
        raiseAbove(*this, *addTo(*m_shown.rewardButtons, button));
    }
}

void DaliySignInLayer::RemoveRewardBn() {
    // The field is emptied in the same step, so it no longer points to the removed node.
    removeChild(std::exchange(m_shown.rewardButtons, nullptr));
}

// The first touch shows what the reward holds, and the second claims it.
void DaliySignInLayer::onTouchRewardBn(int index) {
    // Touching another reward while a bubble is open only moves the bubble there; that reward then
    // needs its own second touch.
    if (index != m_shown.bubbleIndex) return CreatRewardInfo(index);

    removeBubble();
    // For a reward not reached or already received, the second touch just closes the bubble.
    if (m_shown.rewardStates[index] != RewardState::Claimable) return;
    countEvent(fmt::format("onGetSignInReward{}", index));
    // The request counts rewards from 1, so index 0 is sent as 1, whereas the event above carries
    // the index itself.
    NetworkMsgSender::sharedNetworkMsgSender()->RequsetGetSignInReward(clientState().m_MyUserInfo.m_uUserID, index + 1);
}

void DaliySignInLayer::CreatRewardInfo(int index) {
    // One bubble at most is open, and the old one has to go before its index is overwritten.
    removeBubble();
    m_shown.bubbleIndex = index;
    m_shown.bubble = addTo(*this, ShowRewardInfo::create(index, g_signInfo.m_rewards[index]), kBubbleZOrder);
}

void DaliySignInLayer::removeBubble() {
    removeChild(std::exchange(m_shown.bubble, nullptr));
    // Makes the next touch on any reward a first one again. Calling this with no bubble open
    // changes nothing.
    m_shown.bubbleIndex = kNoBubble;
}

void DaliySignInLayer::OnCallBackGetReward(const GameServer::GetSignInRewardResponse& response) {
    if (response.result() != 0) return;
    // Kept even when the panel is closed. Claiming does not alter the signed days, so on stage
    // only the reward buttons are drawn again.
    g_signInfo.m_uClaimableRewards = static_cast<std::uint32_t>(response.newrewardavailablestatus());
    if (isRunning()) callBeforeDrawing(&DaliySignInLayer::CreateRewardBn);
}
