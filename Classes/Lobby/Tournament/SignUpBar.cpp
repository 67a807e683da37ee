/*
 * Draws the share of needed players who have signed up, as a fill over a fixed track.
 */
#include "Classes/Lobby/Tournament/SignUpBar.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/State/TournamentGameRoomInfo.h"

using namespace engine;

namespace {

constexpr FoolImage kTrack{"Tournament/img_Tournament_PlayerCount_Bar_bg.png"};
constexpr char kFill[] = "Tournament/img_Tournament_PlayerCount_Bar.png";

} // namespace

SignUpBar* SignUpBar::create(Point position) {
    auto* bar = make<SignUpBar>();
    bar->setPosition(position);
    bar->addChild(makeSprite(kTrack));
    bar->m_pFill = addTo(*bar, ProgressTimer::create(kFill, ProgressTimer::Shape::BarFromLeft));
    // Showing a full bar from the start matters for a room that needs no players, as
    // showApplicantsOf then changes nothing.
    bar->SetSignUpPercentage(1);
    return bar;
}

void SignUpBar::showApplicantsOf(const TournamentGameRoomInfo& room) {
    const int needed = room.m_config.minapplycount();
    // The check prevents a division by zero. The casts keep the fraction: 15 of 60 gives 0.25 and
    // so 25 percent, where whole numbers would give 0.
    if (needed != 0) SetSignUpPercentage(static_cast<float>(room.m_iApplyUserCount) / static_cast<float>(needed));
}

void SignUpBar::SetSignUpPercentage(float fraction) {
    if (m_pFill) m_pFill->setPercentage(100 * fraction);
}
