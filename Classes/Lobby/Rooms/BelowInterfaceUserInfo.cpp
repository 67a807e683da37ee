/*
 * Builds a bar with the player's head, name, chip total and clock each time it enters the stage.
 * Head and name stay as they were at that moment, while the chips follow a notification and the
 * clock a repeating timer. Initavatar creates both changing labels before the first call that
 * writes to them.
 */
#include "Classes/Lobby/Rooms/BelowInterfaceUserInfo.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Helpers/LocalTime.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/State/ClientState.h"

using namespace engine;

namespace {

constexpr FoolImage kBar{"img_MainMenu_TopBackground.png", {284, 5}};
constexpr float kBarHeightScale = 0.7f;
constexpr FoolImage kAvatar{{}, {10, 4}};
constexpr float kAvatarScale = 0.45f;
constexpr FoolText kNickName{"", {243, 243, 243}, 10, {77, 12}, {70, 20}};
constexpr FoolText kChips{"", {255, 255, 0}, 10, {134, 12}};
constexpr FoolImage kChipIcon{"img_MainMenu_ChipsIcon.png", {125, 12}};
constexpr FoolText kClock{"", kWhite, 10, {525, 12}};
constexpr float kClockRefreshSeconds = 10;

enum ZOrder { kPlayerZ = 101, kChipIconZ };

} // namespace

void BelowInterfaceUserInfo::onEnter() {
    GCGameLayer::onEnter();
    addTo(*this, makeSprite(kBar))->setScaleY(kBarHeightScale);
    Initavatar();
    observeOncePerFrame(NOTIFICATION_TOTAL_TOLD, &BelowInterfaceUserInfo::RefreshChips);
}

void BelowInterfaceUserInfo::onExit() {
    GCGameLayer::onExit();
    stopObserving();
}

void BelowInterfaceUserInfo::Initavatar() {
    const std::string head = AvatarControl::headPictureOf(me().m_uUserID, me().m_iAvatarIndex);
    if (AvatarControl* avatar = addTo(*this, AvatarControl::create(head, {}, {}, kAvatarMask), kPlayerZ)) {
        avatar->setPosition(kAvatar.position());
        avatar->setScale(kAvatarScale);
        avatar->setAvatarWithUrl(me().m_strAvatar, head);
    }
    addChild(makeLabel(kNickName, me().m_strNickName, Align::Left), kPlayerZ);

    m_pChips = addTo(*this, makeLabel(kChips, Align::Left), kPlayerZ);
    // Anchored at its left edge, the number grows to the right from x 134 and not back over the
    // icon at 125.
    m_pChips->setAnchor({0, 0.5f});
    RefreshChips();
    addChild(makeSprite(kChipIcon), kChipIconZ);

    m_pClock = addTo(*this, makeLabel(kClock, Align::Left));
    // Sets the text at once instead of leaving the label empty until the timer fires; afterwards
    // it can lag by about ten seconds.
    OnScheduletime();
    schedule(&BelowInterfaceUserInfo::OnScheduletime, kClockRefreshSeconds);
}

// The room list calls this too, even while it keeps the bar off stage. Before the first onEnter
// there is no label yet, hence the test.
void BelowInterfaceUserInfo::RefreshChips() {
    if (m_pChips) m_pChips->setText(std::to_string(me().m_llTotalScore));
}

void BelowInterfaceUserInfo::OnScheduletime() {
    m_pClock->setText(timeOfDayText(localTime()));
}
