/*
 * Draws a player's avatar: a clipped head over a frame, with name, score, coupon count and marks
 * for the course of a game. The creators build head and frame, and initWithSprite puts them in
 * place; marks and coupon are made at their first use and afterwards only shown or hidden. A head
 * picture comes from the avatar cache or falls back to a default, and a finished download is
 * matched to the avatar by its address. One static map, shared by all avatars, holds the built-in
 * head index of each recorded user.
 */
#include "Classes/AppFrame/Avatar/AvatarControl.h"

#include "Classes/AppFrame/Avatar/CHttpAvatar.h"
#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/Unicode.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Graphics/TextureCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

using namespace engine;

namespace {

constexpr auto kNickName =
    FoolText("", kWhite, 9, {0, 36}).otherSizes({9, 14, 14, 9}).otherPositions({{0, -22}, {0, 55}, {0, 55}, {0, -22}});
constexpr auto kScore = FoolText("", kWhite, 9, {0, -36})
                            .otherSizes({9, 14, 14, 9})
                            .otherPositions({{0, -34}, {0, -55}, {0, -55}, {0, -34}});
constexpr auto kCouponIcon =
    FoolImage("img_RavoviPurchase_RavoviIcon.png", {2, -24}).otherPositions({{2, -24}, {3, -37}, {3, -37}, {2, -24}});
constexpr auto kCouponCount = FoolText("$0", kWhite, 9, {15, -17})
                                  .otherSizes({9, 12, 12, 9})
                                  .otherPositions({{15, -17}, {27, -27}, {27, -27}, {15, -17}});
constexpr FoolImage kWinnerMark{"ZaraZorUduzi/img_GamePlay_WinnerIndicator.png"};
constexpr FoolImage kLoserMark{"ZaraZorUduzi/img_GamePlay_LoserIndicator.png"};
constexpr FoolImage kAllInMark{"ZaraZorUduzi/img_GamePlay_Guzhuyizhi.png"};

enum ZOrder { kFrameZ = 1, kHeadZ, kScoreZ, kNickNameZ, kMarkZ = 10, kAllInZ = 20, kWinAnimationZ = 100 };
constexpr int kFrameTag = 77;

constexpr float kNickNameMargins = 10;
constexpr std::size_t kMaxScoreBytes = 63;
constexpr float kCouponIconScale = 0.5f;
constexpr Color kGrey{166, 166, 166};
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kFaint = 128;
constexpr int kWinAnimationPlays = 3;
constexpr float kAllInSeconds = 2;

void hide(Node* node) {
    // Marks and coupon are made only when first needed, so the pointer may still be null.
    if (node) node->setVisible(false);
}

// Draws from the heads that no recorded user has, and allows a repeat only when all are taken.
// With five heads and 0 and 2 taken, the free ones are 1, 3 and 4; a random 7 gives 7 % 3 = 1,
// which is head 3.
int randomHeadExcept(const std::map<std::uint64_t, int>& taken) {
    std::vector<int> free(kBuiltInHeadCount);
    std::iota(free.begin(), free.end(), 0);
    for (const auto& [userID, index] : taken) std::erase(free, index);

    // lrand48 never returns a negative number, so the conversion keeps its value.
    const auto random = static_cast<std::size_t>(lrand48());
    return free.empty() ? static_cast<int>(random % kBuiltInHeadCount) : free[random % free.size()];
}

} // namespace

// Maps user id to built-in head index. Entries outlive the avatars and go only through the Remove
// methods.
std::map<std::uint64_t, int> AvatarControl::m_mapHeadIndex;

AvatarControl* AvatarControl::create(std::string_view defaultHead, std::string_view frame,
                                     Callback<AvatarControl> onTouch, std::string_view mask) {
    // Without a frame picture the default head stands in for it, since the frame gives the avatar
    // its size and touch area; it is then hidden below.
    if (frame.empty()) frame = defaultHead;

    auto* avatar = make<AvatarControl>();
    // Gives null if either the frame or the clipped head could not be made, so callers have to
    // check.
    if (!avatar->initWithSprite(Sprite::create(frame), GCClippingNode::create(defaultHead, mask))) return nullptr;
    avatar->m_pAvatarBk->setVisible(frame != defaultHead);
    avatar->m_strDefaultHead = defaultHead;
    avatar->m_onTouch = std::move(onTouch);
    return avatar;
}

// A placeholder that takes calls like any other avatar but stays invisible, because setVisible
// refuses to show a blank one.
AvatarControl* AvatarControl::createBlank() {
    auto* avatar = make<AvatarControl>();
    avatar->initWithSprite(Sprite::create(), make<GCClippingNode>());
    avatar->m_bBlank = true;
    avatar->setVisible(false);
    return avatar;
}

bool AvatarControl::initWithSprite(Sprite* frame, GCClippingNode* head) {
    if (!frame || !head) return false;

    m_pNickName = addTo(*this, makeLabel(kNickName), kNickNameZ);
    m_pScore = addTo(*this, makeLabel(kScore), kScoreZ);
    setavatarSprite(addTo(*this, head, kHeadZ));
    setavatarBk(addTo(*this, frame, kFrameZ, kFrameTag));
    // The avatar is as large as its frame, and setNickName takes the room for the name from this.
    setContentSize(frame->contentSize());
    setTouchEnabled(true);
    observe(NOTIFICATION_AVATAR_DOWNLOAD_SUCESS, &AvatarControl::upDateAvatarWithDownlodPic);
    return true;
}

// Id 0 stands for no particular user and gets a random head that is not recorded. An index of zero
// or more replaces the recorded one, even if another user has the same head. A negative index
// keeps the recorded head or draws one at the first call.
int AvatarControl::GetUniqueHeadIndex(std::uint64_t userID, int index) {
    if (userID == 0) return randomHeadExcept(m_mapHeadIndex);

    if (index >= 0) {
        // Wraps a number beyond the last head: kBuiltInHeadCount + 2 becomes 2.
        m_mapHeadIndex[userID] = index % kBuiltInHeadCount;
    } else if (!m_mapHeadIndex.contains(userID)) {
        m_mapHeadIndex.emplace(userID, randomHeadExcept(m_mapHeadIndex));
    }
    return m_mapHeadIndex[userID];
}

void AvatarControl::RemoveHeadIndex(std::uint64_t userID) {
    m_mapHeadIndex.erase(userID);
}

void AvatarControl::RemoveAllHeadIndex(std::uint64_t exceptUserID) {
    // Passing an id that has no entry empties the map.
    std::erase_if(m_mapHeadIndex, [exceptUserID](const auto& entry) { return entry.first != exceptUserID; });
}

void AvatarControl::RemoveAllHeadIndex(const std::vector<std::uint64_t>& exceptUserIDs) {
    std::erase_if(m_mapHeadIndex, [&](const auto& entry) {
        return std::ranges::find(exceptUserIDs, entry.first) == exceptUserIDs.end();
    });
}

std::string AvatarControl::headPicture(int headIndex) {
    return fmt::format("img_MyProfile_MyAvatar-{}.png", headIndex);
}

void AvatarControl::setAvatarWithUrl(const std::string& url, std::string_view defaultHead) {
    if (CDataManager::sharedDataManager()->m_bLocalGame) {
        // In a local game the address is itself the name of a picture file, so neither cache nor
        // download is involved.
        showPicture(url);
        return;
    }

    // Stored before the lookup, so that a download finishing later is matched to this user and one
    // for the previous user is ignored.
    m_strAvatarUrl = url;
    // A cached picture that will not decode must not leave the previous user's head showing.
    const std::optional<std::string> cached = CHttpAvatar::ShareHttpAvatar()->pictureOf(url);
    if (cached && m_pAvatarSprite->setPictureFitted(*cached)) return;

    // A given default replaces the old one for good; later calls that pass none fall back to it.
    if (!defaultHead.empty()) m_strDefaultHead = defaultHead;
    showPicture(m_strDefaultHead);
}

void AvatarControl::setAvatarWithFullPath(const std::string& path) {
    // The host may write each picture that the player picks to the same file.
    if (path.starts_with('/')) TextureCache::shared().forget(path);
    showPicture(path);
}

void AvatarControl::upDateAvatarWithDownlodPic(DownloadInfo* download) {
    // Each avatar hears of each finished download and takes only the one for the address it now
    // shows.
    if (download && download->m_strRequestUrl == m_strAvatarUrl) showPicture(download->m_strLocalPath);
}

void AvatarControl::showPicture(const std::string& file) {
    // An empty name leaves the present picture in place.
    if (!file.empty()) m_pAvatarSprite->setPictureFitted(file);
}

void AvatarControl::setNickName(std::string_view name) {
    m_pNickName->setText(name);
    // Measured after the text is set. An avatar 60 wide leaves 50 for the name.
    shrinkToWidth(*m_pNickName, contentSize().width - kNickNameMargins);
}

void AvatarControl::setNickNameColor(Color color) {
    m_pNickName->setColor(color);
}

void AvatarControl::setScoreStr(std::string_view score) {
    // The dollar sign counts towards the 63 bytes, which leaves 62 for the score itself.
    m_pScore->setText(cutUtf8(fmt::format("${}", score), kMaxScoreBytes));
}

void AvatarControl::setGrey(bool grey) {
    m_bGrey = grey;
    m_pAvatarSprite->setColor(grey ? kGrey : kWhite);
}

void AvatarControl::SetShadow(bool shadow) {
    // Fades the whole avatar to about half, whereas setEnabled fades only the head.
    setOpacity(shadow ? kFaint : kOpaque);
}

void AvatarControl::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    m_pAvatarSprite->setOpacity(enabled ? kOpaque : kFaint);
}

void AvatarControl::setVisible(bool visible) {
    Control::setVisible(visible && !m_bBlank);
}

void AvatarControl::AddWinsp(SUPPORT_GAME_TYPE /*gameType*/, bool /*flag*/) {
    // The winner's and loser's marks share one layer, so each hides the other before it appears.
    hide(m_pLoserMark);
    showMark(m_pWinnerMark, kWinnerMark, kMarkZ);
    if (!m_pWinAnimation) m_pWinAnimation = addTo(*this, AniAvatarWin::create(), kWinAnimationZ);
    m_pWinAnimation->OnPlay(kWinAnimationPlays);
}

void AvatarControl::AutoDeleteWinsp(float /*seconds*/) {
    // Takes effect at once, whatever the argument, and leaves a running win animation alone.
    hide(m_pWinnerMark);
}

void AvatarControl::AddLosersp() {
    hide(m_pWinnerMark);
    showMark(m_pLoserMark, kLoserMark, kMarkZ);
}

void AvatarControl::DeleteLosesp() {
    hide(m_pLoserMark);
}

void AvatarControl::AddGZYZsp() {
    showMark(m_pAllInMark, kAllInMark, kAllInZ);
    // Drops a pending removal, so that a second call within the two seconds starts the time anew.
    unschedule(&AvatarControl::AutoDeleteGZYZ);
    scheduleOnce(&AvatarControl::AutoDeleteGZYZ, kAllInSeconds);
}

void AvatarControl::AutoDeleteGZYZ() {
    hide(m_pAllInMark);
}

void AvatarControl::showMark(Ref<Sprite>& mark, const FoolImage& layout, int z) {
    // The mark is passed by reference, so the sprite made here is kept in the caller's member and
    // used again next time.
    if (!mark) mark = addTo(*this, makeSprite(layout), z);
    mark->setVisible(true);
}

void AvatarControl::AddCoupon(std::int64_t count) {
    // Icon and count are made together, so the count alone tells whether both exist.
    if (!m_pCouponCount) createCoupon();
    m_pCouponIcon->setVisible(true);
    m_pCouponCount->setVisible(true);
    UpdateCoupon(count);
}

void AvatarControl::UpdateCoupon(std::int64_t count) {
    // Does nothing until AddCoupon has made the label.
    if (m_pCouponCount) m_pCouponCount->setText(Utility::GetSimpleNum(count, false));
}

void AvatarControl::DeleteCoupon() {
    hide(m_pCouponIcon);
    hide(m_pCouponCount);
}

void AvatarControl::createCoupon() {
    m_pCouponIcon = addTo(*this, makeSprite(kCouponIcon), kMarkZ);
    m_pCouponIcon->setAnchor({0, 0});
    m_pCouponIcon->setScale(kCouponIconScale);
    m_pCouponCount = addTo(*this, makeLabel(kCouponCount), kMarkZ);
    m_pCouponCount->setAnchor({0, 0.5f});
}

bool AvatarControl::isTouchInside(const Touch& touch) const {
    // Tests against the frame's box, which is given in this node's coordinates; name, score and
    // marks outside it do not respond. Before the frame is set, no touch counts as inside.
    return m_pAvatarBk && isTouchWithin(*this, m_pAvatarBk->boundingBox(), touch);
}

bool AvatarControl::onTouchBegan(const Touch& touch) {
    if (!wantsTouch(touch)) return false;
    // Called as the finger goes down, without waiting for it to lift.
    m_onTouch(this);
    return true;
}
