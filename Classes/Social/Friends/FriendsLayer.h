// The friends panel: my friends or the result of a search on the left, the selected user and what can be done with
// them on the right. One source each for the list, the details and the actions.
#pragma once

#include "Classes/AppFrame/Dialogs/ConfirmationLayer.h"
#include "Classes/Social/Common/SocialPopup.h"
#include "Classes/Social/Common/UserFigures.h"
#include "Classes/Social/Friends/FriendsLayerDelegate.h"
#include "Classes/Social/Messages/CMsgCenterLayerDelegate.h"
#include "ClientGameServer/clientgameserver.pb.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Platform/Engine/Widgets/TableView.h"

class MsgCenterLayer;
struct DownloadInfo;

namespace engine {
class Menu;
class Sprite;
} // namespace engine

class FriendsLayer : public SocialPopup,
                     public ConfirmationLayerDelegate,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public CMsgCenterLayerDelegate,
                     public engine::EditBoxDelegate {
public:
    static FriendsLayer* create();

    bool init() override;
    void CallBackFadeInEnd() override;

    // Opens the message centre above the panel.
    void ChatWithFriend(uint64_t userID);

    // Each getter gives the one that is open, or null.
    MsgCenterLayer* getMsgCenterLayer() const { return m_pMsgCenterLayer; }
    void setMsgCenterLayer(MsgCenterLayer* popup) { m_pMsgCenterLayer = popup; }
    ConfirmationLayer* getConfirmationLayer() const { return m_pConfirmationLayer; }
    void setConfirmationLayer(ConfirmationLayer* dialog) { m_pConfirmationLayer = dialog; }
    void onMsgCenterLayerDidClose() override { setMsgCenterLayer(nullptr); }
    void onConfirmationLayerDidClose() override { setConfirmationLayer(nullptr); }
    void onConfirmationLayerDidOK(void* userData) override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* row) override;
    void editBoxEditingDidBegin(engine::EditBox* box) override;

    FriendsLayerDelegate* m_pDelegate = nullptr;

private:
    void tellDelegateOfClose() override;

    // The list and the search
    void showLoading() const;
    void addSearchRow();
    void offerClear(bool offer);
    void onSearch();
    void onClearSearch();
    // Both lists are drawn by one redraw, once a frame, whichever of them changed.
    void onMyFriendsUpdated() { callBeforeDrawing(&FriendsLayer::redrawList); }
    void onUserSearchResultUpdated() { callBeforeDrawing(&FriendsLayer::redrawList); }
    void redrawList();
    void update_friends_count();
    int listedCount() const;
    bool getListedUser(GameServer::BasicUserInfo& user, int index) const;

    // The details
    void addDetails();
    void show_selected_user_info();
    void empty_user_info();
    void onFriendDetailInfoResponse();
    void onUserAvatarDownLoaded(DownloadInfo* download);
    static void set_action_button_visible(const engine::Menu& button, bool visible);

    // The actions
    void addActions();
    void onShowUserProfile();
    void onChat();
    void onAddFriend();
    void onRemoveFriend();
    void onJoinTable() {}
    void updateUnReadMsgCount();

    MsgCenterLayer* m_pMsgCenterLayer = nullptr;
    ConfirmationLayer* m_pConfirmationLayer = nullptr;

    GameServer::BasicUserInfo m_selectedUser;
    int m_iSelectedIndex = 0;
    bool m_bSearchMode = false;
    // Whom the open question is about: a change of the list moves the selection even under the dialog.
    uint64_t m_uFriendToRemove = 0;
    uint64_t m_uGiftRecipientID = 0;
    uint64_t m_uGiftAmount = 0;

    engine::Ref<engine::EditBox> m_pSearchField;
    engine::Ref<engine::Menu> m_pSearchButton;
    engine::Ref<engine::Menu> m_pClearButton;
    engine::Ref<engine::Label> m_pSearchCaption;
    engine::Ref<engine::Label> m_pCount;
    engine::Ref<engine::TableView> m_pList;
    engine::Ref<engine::Label> m_pNoResult;

    engine::Ref<engine::Sprite> m_pHead;
    engine::Ref<engine::Label> m_pUserID;
    engine::Ref<engine::Label> m_pNickName;
    engine::Ref<engine::Label> m_pChips;
    UserFigures m_figures;

    engine::Ref<engine::Menu> m_pProfileButton;
    engine::Ref<engine::Menu> m_pChatButton;
    engine::Ref<engine::Menu> m_pAddButton;
    engine::Ref<engine::Menu> m_pRemoveButton;
    engine::Ref<engine::Sprite> m_pUnreadBadge;
    engine::Ref<engine::Label> m_pUnreadCount;
};
