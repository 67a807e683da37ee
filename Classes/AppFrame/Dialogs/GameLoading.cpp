/*
 * Keeps a single loading overlay that moves to whichever parent asks for it. ShowGameLoading
 * clears the previous showing, attaches the node, fills it for the type and starts two timers, one
 * to turn the frame and one to close the overlay after the given seconds. m_pFrame also marks
 * whether there is content: the turning and the blocking of touches both depend on it.
 */
#include "Classes/AppFrame/Dialogs/GameLoading.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"

#include <array>
#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

constexpr FoolImage kSpinnerBase{"loading/img_loading_spr.png"};
constexpr FoolImage kTurningFrame{"loading/img_loading_frame_spr-0.png"};

struct Look {
    FoolImage strip;
    FoolImage spinnerBase;
    FoolImage turningFrame;
    FoolText text;
};

constexpr Look kLoginLook{{"loading/img_loading_bg-0.png", {410, 115}},
                          kSpinnerBase.at({355, 115}),
                          kTurningFrame.at({355, 117}),
                          {"logging in...", kWhite, 16, {430, 115}}};
constexpr Look kDimmedLook{{"loading/img_loading_bg-1.png", {284, 160}},
                           kSpinnerBase.at({284, 175}),
                           kTurningFrame.at({284, 177}),
                           {"", kWhite, 16, {284, 132}}};

constexpr std::array kSayings{"Do not pull all your eggs in one basket.", "The most worth to fear is fear itself.",
                              "Keep calm , try hard and you will beat them.", "Stay brave , stay calm.",
                              "Failure is the mother of success."};

constexpr std::uint8_t kDimOpacity = 100;
constexpr float kDimmedStripStretch = 3;
constexpr int kFrontZOrder = 10;
constexpr float kStepSeconds = 0.15f;
constexpr float kStepDegrees = 60;

const char* randomSaying() {
    // lrand48 is never negative, so the remainder is a valid index, 0 to 4 for these five sayings.
    return kSayings[static_cast<std::size_t>(lrand48()) % kSayings.size()];
}

} // namespace

GameLoading* GameLoading::SharedGameLoading() {
    // Never deleted, so the same node can be shown again after it has been taken off a parent.
    static auto* const instance = new GameLoading;
    return instance;
}

GameLoading::GameLoading() {
    takeTouches(*this, kDialogTouchPriority);
}

void GameLoading::ShowGameLoading(Node* parent, kGameLoadingType type, float seconds) {
    // The node must leave its old parent, and lose its old timers and pictures, before it is added
    // again. With a null parent the call just closes the overlay.
    CloseGameLoading();
    if (!parent) return;

    parent->addChild(this, kOverlayZOrder);
    addContent(type);
    schedule(&GameLoading::UpdateFrame, kStepSeconds);
    scheduleOnce(&GameLoading::OnScheduleDelayDestory, seconds);
}

void GameLoading::CloseGameLoading() {
    // Spelled out, since a parent that is off stage brings about no exit.
    unscheduleAll();
    removeAllChildren();
    m_pFrame.reset();
    removeFromParent();
}

void GameLoading::onExit() {
    GCGameLayer::onExit();
    // Without its frame the overlay stops turning and lets touches through.
    m_pFrame.reset();
}

bool GameLoading::onTouchBegan(const Touch&) {
    // Emptied by its parent's exit, it must not block that parent when it returns to the stage.
    return m_pFrame != nullptr;
}

void GameLoading::addContent(kGameLoadingType type) {
    const Look& look = type == kGameLoadingLogin ? kLoginLook : kDimmedLook;
    // The front order keeps the spinner above the strip and the dimming, which are added later at
    // the default order. A type that is neither login nor dimmed gets the spinner alone, at the
    // dimmed look's place.
    addChild(makeSprite(look.spinnerBase), kFrontZOrder);
    m_pFrame = addTo(*this, makeSprite(look.turningFrame), kFrontZOrder);

    if (type == kGameLoadingLogin) {
        addChild(makeSprite(look.strip));
        addChild(makeLabel(look.text, look.text.text), kFrontZOrder);
    } else if (type == kGameLoadingDimmed) {
        addChild(makeDimLayer(kDimOpacity));
        addTo(*this, makeSprite(look.strip))->setScaleX(kDimmedStripStretch);
        addChild(makeLabel(look.text, randomSaying()), kFrontZOrder);
    }
}

void GameLoading::UpdateFrame() {
    if (!m_pFrame) return;
    // Six steps of 60 degrees make a turn in about 0.9 seconds; the remainder takes 300 + 60 back
    // to 0, so the angle does not keep growing.
    m_pFrame->setRotation(std::fmod(m_pFrame->rotation() + kStepDegrees, 360.0f));
}

void GameLoading::OnScheduleDelayDestory() {
    CloseGameLoading();
}
