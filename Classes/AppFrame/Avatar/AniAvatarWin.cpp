/*
 * Turns one sprite through three pictures for a given number of rounds and then hides itself. A
 * timer started by OnPlay drives the pictures, and OnReset stops it. The sprite lives only from
 * onEnter to onExit, so OnPlay has something to show only in between.
 */
#include "Classes/AppFrame/Avatar/AniAvatarWin.h"

#include "Classes/AppFrame/Layout/Elements.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kFrameCount = 3;
constexpr float kFrameSeconds = 0.3f;

std::string pictureOf(int frame) {
    return fmt::format("ZaraZorUduzi/img_GamePlay_AniWin-{}.png", frame);
}

} // namespace

AniAvatarWin* AniAvatarWin::create() {
    return make<AniAvatarWin>();
}

void AniAvatarWin::onEnter() {
    Layer::onEnter();
    m_pSprite = addTo(*this, makeSprite({pictureOf(0)}));
    setVisible(false);
}

void AniAvatarWin::onExit() {
    Layer::onExit();
    removeAllChildren();
    m_pSprite.reset();
    m_iPlaysLeft = 0;
    OnReset();
}

void AniAvatarWin::OnPlay(int times) {
    m_iPlaysLeft = times;
    // Nothing new starts, and a round already under way ends at its next picture 0.
    if (times < 1) return;

    OnReset();
    setVisible(true);
    schedule(&AniAvatarWin::updateFrame, kFrameSeconds);
}

void AniAvatarWin::OnReset() {
    unschedule(&AniAvatarWin::updateFrame);
    showFrame(0);
    setVisible(false);
}

void AniAvatarWin::updateFrame() {
    showFrame((m_iFrame + 1) % kFrameCount);
    // A round is over when picture 0 comes back, so 3 plays take 9 ticks, about 2.7 seconds.
    if (m_iFrame == 0 && --m_iPlaysLeft <= 0) OnReset();
}

void AniAvatarWin::showFrame(int frame) {
    m_iFrame = frame;
    // onExit resets after it has let the sprite go, so there may be none here.
    if (m_pSprite) m_pSprite->setPicture(pictureOf(frame));
}
