/*
 * Draws the reward bubble when its node comes on stage. onEnter() chooses a layout by the number
 * of items, adds the background over the reward's button and has addItem() place an icon and a
 * count for each. The node keeps its own copy of the reward, so a later answer from the hall does
 * not alter an open bubble.
 */
#include "Classes/Lobby/SignIn/ShowRewardInfo.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Lobby/SignIn/SignInLayout.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr char kBubble[] = "signIn/img_rewardinfo_background.png";
constexpr float kBubbleY = 138;
constexpr float kIconY = kBubbleY + 10;
constexpr float kCountY = kBubbleY - 15;
constexpr float kIconScale = 0.8f;
constexpr float kGapBetweenCounts = 2;
constexpr FoolText kCount{"", kSignInNoteColor, 13};

// By item type: chips, horn messages, coupons.
constexpr const char* kItemIcons[] = {"signIn/img_SignChip_Icon.png", "signIn/img_SignXiaoLaBa_Icon.png",
                                      "signIn/img_SignCoupon_Icon.png"};

// By the number of items.
constexpr struct {
    float bubbleScale;
    float step;
    float offset; // of the first item, to the left of the middle
} kLayouts[] = {{0.6f, 0, 0}, {0.6f, 50, 0}, {0.8f, 50, 25}, {1, 40, 40}};

} // namespace

void ShowRewardInfo::onEnter() {
    Node::onEnter();
    // The last layout is for three items, so any beyond the third are not shown.
    const std::size_t count = std::min(m_reward.m_vcItems.size(), std::size(kLayouts) - 1);
    const auto& layout = kLayouts[count];
    const float middle = kSignInRewardX[m_iIndex];

    addTo(*this, makeSprite({kBubble, {middle, kBubbleY}}))->setScaleX(layout.bubbleScale);
    for (std::size_t i = 0; i < count; ++i) {
        // Around the button at x 344, two items stand at 319 and 369, and three at 304, 344 and
        // 384.
        addItem(m_reward.m_vcItems[i], middle - layout.offset + layout.step * static_cast<float>(i),
                layout.step - kGapBetweenCounts);
    }
}

void ShowRewardInfo::addItem(const RewardInfo::Item& item, float x, float width) {
    // An item of an unknown type gets no icon but still shows its count.
    if (item.m_iType >= 0 && item.m_iType < std::ssize(kItemIcons))
        addTo(*this, makeSprite({kItemIcons[item.m_iType], {x, kIconY}}))->setScale(kIconScale);
    // Long counts shrink to the step less a gap of 2, 48 or 38 wide, so neighbours do not touch.
    shrinkToWidth(*addTo(*this, makeLabel(kCount.at({x, kCountY}), std::to_string(item.m_llCount))), width);
}
