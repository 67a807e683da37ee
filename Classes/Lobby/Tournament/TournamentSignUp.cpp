/*
 * Builds a modal panel on entry and fills it at once from the current tournament room in the
 * client state. UpdateSignUpProgress rereads that room on each call, while the quit button
 * withdraws from it. The label and bar exist only between onEnter and onExit, so updates outside
 * that span are ignored.
 */
#include "Classes/Lobby/Tournament/TournamentSignUp.h"

#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Lobby/Tournament/EndScreenParts.h"
#include "Classes/Lobby/Tournament/SignUpBar.h"
#include "Classes/Lobby/Tournament/SignUpRules.h"
#include "Classes/Lobby/Tournament/TournamentEndLayer.h"
#include "Classes/State/ClientState.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr FoolImage kPanel{"img_tournamntend_signupbg.png", {284, 170}};
constexpr FoolText kWaiting{"", kEndScreenBrown, 14, {284, 168}, {250, 100}};
constexpr FoolButton kQuitButton{kEndScreenRedButton, {284, 115}};
// Lends only its position, where the SignUpBar goes.
constexpr FoolImage kBar{{}, {284, 155}};

PressLimiter quitPresses;

} // namespace

void TournamentSignUp::onEnter() {
    GCGameLayer::onEnter();
    takeTouches(*this, kMenuTouchPriority);

    addChild(makeDimLayer());
    addChild(makeSprite(kPanel));
    m_pWaitingLabel = addTo(*this, makeLabel(kWaiting, Align::Centre, VerticalAlign::Top));
    addChild(makeEndScreenButton(kQuitButton, "Quit", {this, &TournamentSignUp::OnClickQuitBtn}));
    m_pBar = addTo(*this, SignUpBar::create(kBar.position()));
    // Has to come after the label and the bar are set, because it writes to both. The label starts
    // with an empty text.
    UpdateSignUpProgress();
}

void TournamentSignUp::onExit() {
    GCGameLayer::onExit();
    m_pWaitingLabel.reset();
    m_pBar.reset();
}

void TournamentSignUp::UpdateSignUpProgress() {
    const TournamentRoomPtr room = clientState().GetTournamentCurrentRoomInfo();
    if (!room || !isRunning()) return;

    const int applicants = room->m_iApplyUserCount;
    m_pBar->showApplicantsOf(*room);
    // A count of 1 gives "1 player, please wait!", while 0 or 5 takes "players".
    m_pWaitingLabel->setText(fmt::format("{} {}, please wait!", applicants, applicants == 1 ? "player" : "players"));
}

void TournamentSignUp::OnClickQuitBtn() {
    if (!quitPresses.accept()) return;

    // With a room the panel stays up after the request. Without one there is nothing to withdraw
    // from, so it just leaves the end screen.
    if (const TournamentRoomPtr room = clientState().GetTournamentCurrentRoomInfo()) {
        RoomRequests(*room).withdraw();
    } else {
        m_pEndScreen->removeChild(this);
    }
}
