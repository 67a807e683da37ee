/*
 * Shows the dialog that announces a new edition and passes the player's choice to the delegate.
 * Init stores what the login answer says, onEnter builds the texts and buttons from it, and onExit
 * forgets it, so Init has to run before each showing. The buttons only report: the delegate
 * decides what follows and takes the dialog away.
 */
#include "Classes/Lobby/Login/UpdateVersionVEZ.h"

#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Dialogs/DialogPictures.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "ClientGameServer/clientgameserver.pb.h"

using namespace engine;

namespace {

constexpr Color kLime{205, 246, 126};

constexpr FoolImage kBackground{"resultLayer/img_tr_bg.png", {284, 160}};
constexpr FoolText kTitle{"NEW Edition", kLime, 12, {282, 225}, {160, 15}};
constexpr FoolText kMessage{"", kLime, 12, {280, 175}, {215, 82}};
constexpr FoolText kUpdate{"Update", kLime, 14, {215, 98}, {60, 17}};
constexpr FoolText kNotNow{"Not Now", kLime, 14, {350, 98}, {60, 17}};
constexpr FoolText kOK{"OK", kLime, 14, {282, 98}, {60, 17}};
constexpr Point kButtonTitleOffset{0, 2};

constexpr char kBuiltInMessage[] = "There is a new edition of the game.\nUpdate and enjoy \nBetter game experinece.\n";

// Anything as short as "null" stands for a text that the server does not have.
bool isGiven(const std::string& text) {
    // Empty text and anything up to four bytes counts as missing; five bytes is the shortest text
    // that is used.
    return text.size() > 4;
}

} // namespace

UpdateVersionVEZ* UpdateVersionVEZ::create(UpdateVersionVEZDelegate* delegate) {
    return make<UpdateVersionVEZ>(delegate);
}

void UpdateVersionVEZ::Init(const GameServer::LoginResponse& response) {
    // The strings are copied into the offer, so the response need not outlive this call.
    m_offer = {response.channelupdatetype(), response.channelupdateurl(), response.channelupdatedescribe()};
}

void UpdateVersionVEZ::onEnter() {
    GCGameLayer::onEnter();
    addChild(makeSprite(kBackground));
    addChild(makeLabel(kTitle));
    addChild(makeLabel(kMessage, isGiven(m_offer.description) ? m_offer.description : kBuiltInMessage));
    addButtons();
}

void UpdateVersionVEZ::onExit() {
    GCGameLayer::onExit();
    m_offer = {};
}

void UpdateVersionVEZ::addButtons() {
    // An optional update with a store address gives a choice of two buttons. A forced one, or an
    // optional one without an address, gets a single OK, which also runs OnClickConfirm. Any other
    // type gets no button.
    const bool optional = m_offer.type == GameServer::CHANNEL_UPDATE_OPTIONAL;
    if (optional && isGiven(m_offer.storeAddress)) {
        addButton(kDialogOKPicture, kUpdate, {this, &UpdateVersionVEZ::OnClickConfirm});
        addButton(kDialogCancelPicture, kNotNow, {this, &UpdateVersionVEZ::OnClickCancel});
    } else if (optional || m_offer.type == GameServer::CHANNEL_UPDATE_FORCED) {
        addButton(kDialogCancelPicture, kOK, {this, &UpdateVersionVEZ::OnClickConfirm});
    }
}

void UpdateVersionVEZ::addButton(const char* picture, const FoolText& title, MenuCallback onPress) {
    GCButton* button = addTo(*this, GCButton::CreateWithFile(picture, picture, {}, std::move(onPress)));
    // The title's own position places the button, so moving a FoolText above moves both.
    button->setPosition(title.position());
    button->SetButtonTitleWithLabel(makeLabel(title), kButtonTitleOffset);
}

void UpdateVersionVEZ::OnClickConfirm() {
    countEvent("onUpdateVersionConfirm");
    // The address is read before the delegate is called, because removing the dialog runs onExit,
    // which empties the offer.
    DeviceBridge::sharedDevice()->getStringByKey2("gotogoogleplaystore", m_offer.storeAddress);
    if (m_pDelegate) m_pDelegate->CallBackToUpdate();
}

void UpdateVersionVEZ::OnClickCancel() {
    countEvent("onUpdateVersionCancel");
    if (m_pDelegate) m_pDelegate->CallBackToGame();
}
