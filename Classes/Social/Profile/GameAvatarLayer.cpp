/*
 * Lets the player pick a head, previews it and applies it on saving. Init builds the preview, the
 * save button and the list, then fills the list for the tab that matches the current head. A
 * touched entry either sets m_iSelectedIndex at once or starts the picture picker, whose result
 * arrives later by notification. Saving acts on that index: a built-in head is written to the
 * player's data and sent to the server, a photo is handed to CHttpAvatar. Closing fades the layer
 * out, and only the end of the fade removes it from its owner.
 */
#include "Classes/Social/Profile/GameAvatarLayer.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/AppFrame/Avatar/CHttpAvatar.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/AppFrame/Widgets/GCSliderLayer.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/Social/Profile/GameAvatarListItem.h"
#include "Classes/Social/Profile/MyProfileLayer.h"
#include "Classes/State/ClientState.h"

using namespace engine;

namespace {

constexpr Color kButtonTextColor{205, 246, 126};

constexpr FoolImage kBackground{"avatar/img_game_avatar_bg.png", {284, 160}};
constexpr FoolButton kCloseButton{"bn_PopupWindows_Close_s01.png", {512, 292}};
constexpr int kCloseButtonZOrder = 5;

constexpr FoolImage kPreview{{}, {141, 253}};
constexpr float kPreviewScale = 1.25f;
constexpr int kPreviewZOrder = 101;
constexpr FoolImage kPreviewFrame{"avatar/img_gameavatar_edge.png", {124, 236}};
constexpr FoolText kNickName{"", kWhite, 12, {124, 182}, {125, 17}};

constexpr char kSavePicture[] = "avatar/img_gameavatar_save_btn.png";
constexpr FoolButton kSaveButton{kSavePicture, kSavePicture, {}, {286, 51}};
constexpr FoolText kSaveTitle{"save", kButtonTextColor, 14, {}, {60, 17}};
constexpr Point kSaveTitleOffset{0, 2};

constexpr Rect kList{202, 77, 298, 207};
constexpr int kListLeftMargin = 10;
constexpr int kListTopMargin = 15;
constexpr int kListGap = 12;
constexpr char kUploadPicture[] = "avatar/img_MyProfile_MyAvatar-xxx.png";
constexpr FoolImage kEntryFrame{"avatar/img_Avatar_edge_All.png", {30, 30}};

constexpr FoolButton kMaleTab{"avatar/img_gameavatar_Gender.png", {126, 152}};
constexpr FoolButton kFemaleTab = kMaleTab.at({126, 116});
constexpr FoolImage kTick{"avatar/img_gameavatar_markOk.png", {11, 9}};
constexpr FoolImage kNoTick{"avatar/img_gameavatar_markNo.png", {11, 9}};
constexpr FoolText kTabCaption{"", kButtonTextColor, 14, {45, 9}, {60, 17}};

// Heads 0 to 6 are on the male tab; those from 7 up to kBuiltInHeadCount are on the female one.
constexpr int kFirstFemaleHead = 7;

// The tick is chosen when the tab is made and not changed afterwards, which is why
// ShowChoseGenderBtn builds new tabs. Tick and caption are children of the item and so move with
// it.
Menu* makeTab(const FoolButton& layout, std::string_view caption, bool isTicked, MenuCallback onPress) {
    Menu* tab = makeButton(layout, std::move(onPress));
    MenuItem& item = *itemOf(*tab);
    addTo(item, makeSprite(isTicked ? kTick : kNoTick))->setAnchor({0, 0});
    addTo(item, makeLabel(kTabCaption.withText(caption)))->setAnchor({0, 0});
    return tab;
}

// The server's answer is not awaited.
void adoptBuiltInHead(int index) {
    // The player's own data is changed at once, so the profile can show the new head when the
    // chooser closes. The custom picture is cleared together with the new index, both here and in
    // the request, so that the two do not contradict each other.
    me().m_iAvatarIndex = index;
    me().m_strAvatar.clear();
    NetworkMsgSender::sharedNetworkMsgSender()->ModifyUserInfo(
        me().m_uUserID,
        {{GameServer::USER_FIELD_CUSTOM_AVATAR, ""}, {GameServer::USER_FIELD_AVATAR_INDEX, std::to_string(index)}});
}

} // namespace

GameAvatarLayer* GameAvatarLayer::Create(MyProfileLayer* owner) {
    auto* chooser = make<GameAvatarLayer>(owner);
    return chooser->Init() ? chooser : nullptr;
}

bool GameAvatarLayer::IsMaleAvatarIdx(int index) {
    // A negative index belongs to neither tab, and neither does one from kBuiltInHeadCount
    // upwards.
    return index >= 0 && index < kFirstFemaleHead;
}

bool GameAvatarLayer::IsFemaleAvatarIdx(int index) {
    return index >= kFirstFemaleHead && index < kBuiltInHeadCount;
}

bool GameAvatarLayer::Init() {
    takeTouches(*this, MyProfileLayer::kControlTouchPriority);
    m_pBackground = addTo(*this, makeSprite(kBackground));
    Menu* closeButton = makeButton(kCloseButton, {this, &GameAvatarLayer::OnClickCloseBtn});
    raiseAbove(*this, *addTo(*this, closeButton, kCloseButtonZOrder));
    // The preview is the only part whose failure makes Init, and with it Create, fail.
    if (!addPreview()) return false;
    addSaveButton();
    addList();
    // Comes last, because filling the list needs m_pList. A current index outside both ranges
    // opens the male tab.
    switchTo(IsFemaleAvatarIdx(me().m_iAvatarIndex) ? ListType::Female : ListType::Male);
    return true;
}

bool GameAvatarLayer::addPreview() {
    const std::string myHead = AvatarControl::headPictureOf(me().m_uUserID, me().m_iAvatarIndex);
    m_pPreview = addTo(*this, AvatarControl::create(myHead, {}, {}, kAvatarMask), kPreviewZOrder);
    if (!m_pPreview) return false;
    m_pPreview->setPosition(kPreview.position());
    m_pPreview->setScale(kPreviewScale);
    m_pPreview->setAvatarWithUrl(me().m_strAvatar, myHead);

    addChild(makeSprite(kPreviewFrame));
    addChild(makeLabel(kNickName, me().m_strNickName));
    return true;
}

void GameAvatarLayer::addSaveButton() {
    GCButton* button = addTo(*this, GCButton::create(kSaveButton, {this, &GameAvatarLayer::OnClickSave}));
    button->SetButtonTitleWithLabel(makeLabel(kSaveTitle), kSaveTitleOffset);
    raiseAbove(*this, *button);
}

void GameAvatarLayer::addList() {
    m_pList = GCSliderLayer::CreateSliderLayer(kList.size, kListLeftMargin, kListTopMargin, kListGap, kListGap);
    m_pList->setDirection(ScrollView::Direction::Vertical);
    m_pList->setPosition(kList.origin);
    raiseAbove(*this, *m_pList);
    addChild(m_pList);
}

void GameAvatarLayer::onEnter() {
    GCGameLayer::onEnter();
    PlayFadeIn(this);
}

void GameAvatarLayer::onExit() {
    // The layer may leave while a picture is still being picked, and must not be notified after
    // that.
    stopObserving();
    GCGameLayer::onExit();
}

bool GameAvatarLayer::onTouchBegan(const Touch& touch) {
    // A touch outside the background closes the chooser just as the close button does.
    if (!isTouchWithin(*this, m_pBackground->boundingBox(), touch)) OnClickCloseBtn();
    return true;
}

// The tabs and their lists

void GameAvatarLayer::OnClickMale() {
    countEvent("onChoiceMale");
    // A press on the ticked tab is counted as an event but does not rebuild the list.
    if (m_listType != ListType::Male) switchTo(ListType::Male);
}

void GameAvatarLayer::OnClickFemale() {
    countEvent("onChoiceFemale");
    if (m_listType != ListType::Female) switchTo(ListType::Female);
}

void GameAvatarLayer::switchTo(ListType type) {
    ShowChoseGenderBtn(type);
    ShowAvatarListByType(type);
}

void GameAvatarLayer::ShowChoseGenderBtn(ListType ticked) {
    // Both tabs are still null when Init comes here for the first time.
    removeChild(m_pMaleTab);
    removeChild(m_pFemaleTab);
    m_pMaleTab = makeTab(kMaleTab, "Male", ticked == ListType::Male, {this, &GameAvatarLayer::OnClickMale});
    m_pFemaleTab = makeTab(kFemaleTab, "Female", ticked == ListType::Female, {this, &GameAvatarLayer::OnClickFemale});
    raiseAbove(*this, {m_pMaleTab, m_pFemaleTab});
    addChild(m_pMaleTab);
    addChild(m_pFemaleTab);
}

void GameAvatarLayer::ShowAvatarListByType(ListType type) {
    m_pList->Clear();
    // The upload entry comes first on both tabs and has kNoHead in place of a head index.
    addEntry(kUploadPicture, GameAvatarListItem::kNoHead);
    const auto isListed = type == ListType::Male ? IsMaleAvatarIdx : IsFemaleAvatarIdx;
    for (int index = 0; index < kBuiltInHeadCount; ++index) {
        if (isListed(index)) addEntry(AvatarControl::headPicture(index), index);
    }
    m_listType = type;
}

void GameAvatarLayer::addEntry(std::string_view picture, int headIndex) {
    auto* entry = GameAvatarListItem::CreateItemWithSpriteName(picture, {this, &GameAvatarLayer::OnClickAvatar});
    entry->InitAvatarListItemInfo(headIndex);
    entry->InitFirstIcon(headIndex == GameAvatarListItem::kNoHead);
    entry->addChild(makeSprite(kEntryFrame));
    m_pList->AddSliderItem(entry);
}

// Choosing and saving

void GameAvatarLayer::OnClickAvatar(GameAvatarListItem* entry) {
    if (entry->isUpload()) {
        countEvent("onChangeMyAvatar");
        // Observing begins before the picker is started, so its result cannot be missed. The
        // selection and the preview stay as they are until the result arrives.
        observe(NOTIFICATION_AVATAR_SELECT_SUCESS, &GameAvatarLayer::upDateAvatarWithSelectPic);
        CHttpAvatar::ShareHttpAvatar()->CreateAavatar();
        return;
    }
    m_iSelectedIndex = entry->GetAvatarListItemInfo();
    m_pPreview->setAvatarWithFullPath(AvatarControl::headPicture(m_iSelectedIndex));
}

void GameAvatarLayer::upDateAvatarWithSelectPic(Text* path) {
    // The observer serves for one pick and is dropped before the test below, so an empty result
    // ends it too. The next press on the upload entry registers it again.
    stopObserving(NOTIFICATION_AVATAR_SELECT_SUCESS);
    // A picker that was left without a picture leaves the choice alone, a photo picked earlier included.
    if (!path || path->value.empty()) return;
    // The path counts only while the index is kPhotoChosen. Choosing a built-in head later
    // overwrites the index and leaves the path unused.
    m_iSelectedIndex = kPhotoChosen;
    m_strPhotoPath = path->value;
    m_pPreview->setAvatarWithFullPath(m_strPhotoPath);
}

void GameAvatarLayer::OnClickSave() {
    countEvent("onGameAvatarSave");
    // Without a choice the press does nothing and the chooser stays open. During the fade-out a
    // second press must not save again.
    if (m_iSelectedIndex == kNothingChosen || m_bClosing) return;

    if (m_iSelectedIndex == kPhotoChosen) {
        // The game server is told when the upload has ended.
        CHttpAvatar::ShareHttpAvatar()->OnCreateAvatarRet(m_strPhotoPath);
    } else {
        adoptBuiltInHead(m_iSelectedIndex);
    }
    OnClickCloseBtn();
}

void GameAvatarLayer::OnClickCloseBtn() {
    // The flag is set and its old value tested in one step, so only the first of several calls
    // starts the fade-out. CallBackFadeOutEnd then leads to CloseLayer.
    if (!std::exchange(m_bClosing, true)) PlayFadeOut(this);
}

// The owner is given the player's data as it stands now. A built-in head is already in it, while a
// photo has only been handed over for upload.
void GameAvatarLayer::CloseLayer() {
    if (!m_pOwner) return;
    m_pOwner->removeChild(this);
    m_pOwner->updateUserAvatar(me());
}
