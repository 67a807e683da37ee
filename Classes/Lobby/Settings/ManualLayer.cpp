/*
 * Shows a help page whose texts are chosen by the mode given at creation. onEnter lays out the
 * page and claims the touches, so that they do not go to what lies beneath, and the back button
 * takes the page off its owner again.
 */
#include "Classes/Lobby/Settings/ManualLayer.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"

using namespace engine;

namespace {

constexpr FoolImage kBackground{"img_mainmenu_help_bg.png", {284, 160}};
constexpr FoolImage kTitleBar{"img_common_title_bg-0.png", {284, 300}};
constexpr FoolButton kBackButton{"bn_InformLayer_Back_s01.png", {25, 300}};
constexpr FoolText kContact{"", {166, 105, 106}, 10, {284, 15}};
constexpr FoolText kTitle{"", kWhite, 18, {284, 300}};
constexpr FoolImage kHelpPicture{"img_mainmenu_normalhelp_content.png", {284, 150}};
constexpr FoolText kFirstRule{"", {232, 217, 216}, 16, {284, 230}, {450, 50}};
// Each rule has a box 50 high and sits 50 below the one before, at 230, 180 and 130, so the boxes
// meet without overlapping.
constexpr FoolText kSecondRule = kFirstRule.at({284, 180});
constexpr FoolText kThirdRule = kFirstRule.at({284, 130});

constexpr char kBuyInRule[] = "    Win 5 times your buy in amount. All players start with the same number of chips.";
constexpr char kKnockOutRule[] = "    Players get knocked out when their don't have enough chips to continue the game.";

struct Page {
    const char* title = "";
    const char* prizeRule = "";
};

Page pageOf(int mode) {
    switch (mode) {
    case kManualHelp: return {"Help"};
    case kManualTournament:
        return {
            "Tournament",
            "    Top three players will get their prizes. The last player left will win the coupon to get talktime."};
    case kManualSitAndGo: return {"Sit and Go", "    The last player left will win all the buy in of other players."};
    // An unknown mode leaves the title and the prize rule as empty texts, not null, so onEnter can
    // still make its labels from them.
    default: return {};
    }
}

} // namespace

ManualLayer* ManualLayer::create(Node* owner, int mode) {
    return make<ManualLayer>(owner, mode);
}

void ManualLayer::onEnter() {
    GCGameLayer::onEnter();
    const Page page = pageOf(m_iMode);

    addChild(makeSprite(kBackground));
    addChild(makeSprite(kTitleBar));
    Menu* back = addTo(*this, makeButton(kBackButton, {this, &ManualLayer::onCloseLayer}));
    addChild(makeLabel(kContact, "Contact us: " + buildSettings().supportMailbox));
    addChild(makeLabel(kTitle, page.title));
    if (m_iMode == kManualHelp) {
        addChild(makeSprite(kHelpPicture));
    } else {
        addChild(makeLabel(kFirstRule, kBuyInRule, Align::Left));
        addChild(makeLabel(kSecondRule, kKnockOutRule, Align::Left));
        addChild(makeLabel(kThirdRule, page.prizeRule, Align::Left));
    }

    takeTouches(*this, kMenuTouchPriority);
    // The page itself claims touches at the menu priority, so the button has to be ranked above it
    // to be pressed at all.
    raiseAbove(*this, *back);
}

void ManualLayer::onCloseLayer() {
    // Removal may destroy the page, so nothing may follow it here. The owner is a plain pointer
    // and must outlive the page; without one the button does nothing.
    if (m_pOwner) m_pOwner->removeChild(this);
}
