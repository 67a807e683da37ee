/*
 * Turns user records into the heads, texts and bars of the social screens. A head starts with a
 * built-in picture, showHead puts the photo in its place once CHttpAvatar has it, and bringsPhoto
 * picks out the download that belongs to a given address. The functions keep no state of their
 * own; showLevel writes to the label and bar it is handed, such as the bar from addExperienceBar.
 */
#include "Classes/Social/Common/UserDetails.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Avatar/CHttpAvatar.h"
#include "Classes/AppFrame/Helpers/CLevel.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/State/SuserFullInfo.h"
#include "ClientGameServer/clientgameserver.pb.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kRowAvatarScale = 0.6f;
constexpr FoolImage kExperienceTrack{"img_MainMenu_ExperienceBackground.png"};
constexpr char kExperiencePicture[] = "img_MainMenu_Experience.png";
constexpr double kWhole = 100;

} // namespace

Sprite* makeHead(const FoolImage& layout) {
    Sprite* head = Sprite::create(AvatarControl::headPicture(0));
    // An empty sprite takes the place of a missing picture, so that there is still a head to
    // position and return.
    if (!head) head = Sprite::create();
    head->setPosition(layout.position());
    return head;
}

void showHead(Sprite& head, const GameServer::BasicUserInfo& user) {
    // The built-in head goes in first, so that a sprite used before for another user does not keep
    // that user's photo while this one's is awaited.
    head.setPictureFitted(AvatarControl::headPictureOf(user.userid(), user.avatarindex()));
    if (user.useravatar().empty()) return;
    if (const auto photo = CHttpAvatar::ShareHttpAvatar()->pictureOf(user.useravatar())) head.setPictureFitted(*photo);
}

bool bringsPhoto(const DownloadInfo* download, const std::string& url) {
    return download && !download->m_strLocalPath.empty() && download->m_strRequestUrl == url;
}

AvatarControl* makeRowAvatar(const FoolImage& layout) {
    AvatarControl* avatar = AvatarControl::create(AvatarControl::headPicture(0));
    if (!avatar) return nullptr;
    avatar->setPosition(layout.position());
    avatar->setScale(kRowAvatarScale);
    return avatar;
}

std::string nameOrID(const GameServer::BasicUserInfo& user, std::uint64_t userID) {
    return user.usernick().empty() ? std::to_string(userID) : user.usernick();
}

std::string userIDText(std::uint64_t userID) {
    return fmt::format("ID: {}", userID);
}

std::string chipsText(std::int64_t chips) {
    return fmt::format("${}", static_cast<std::uint64_t>(chips));
}

std::string winRateText(const SuserFullInfo& user) {
    const double wins = user.m_uWinCount;
    // Summed as doubles, since wins already is one. 2 wins, 1 loss and no draw give 200 / 3, cut
    // to 66%; a user without games gets 0% instead of a division by zero.
    const double games = wins + user.m_uLostCount + user.m_uDrawCount;
    return fmt::format("{}%", games > 0 ? static_cast<int>(wins * kWhole / games) : 0);
}

Label* addLine(Node& parent, const DetailLine& layout, Align captionAlign) {
    parent.addChild(makeLabel(layout.caption, captionAlign));
    return addTo(parent, makeLabel(layout.value, Align::Left));
}

ProgressTimer* addExperienceBar(Node& parent, const FoolImage& place) {
    ProgressTimer* bar = ProgressTimer::create(kExperiencePicture, ProgressTimer::Shape::BarFromLeft);
    if (!bar) bar = make<ProgressTimer>();
    // The track goes in before the bar, so that the bar is drawn over it.
    addTo(parent, makeSprite(kExperienceTrack))->setPosition(place.position());
    addTo(parent, bar)->setPosition(place.position());
    return bar;
}

void showLevel(Label& level, ProgressTimer& bar, int experience) {
    const CLevel::Progress progress = CLevel::GetLevel(experience);
    level.setText(std::to_string(progress.level));
    // 50 of 200 points needed give 25. Where needed is 0 there is nothing to divide by, and the
    // bar is set to 100.
    bar.setPercentage(
        static_cast<float>(progress.needed > 0 ? progress.experience * kWhole / progress.needed : kWhole));
}
