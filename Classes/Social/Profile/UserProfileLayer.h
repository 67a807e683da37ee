// Another player's public record, with a button that asks for friendship and a list of the player's properties. It
// asks the game server for the record itself, once it has faded in.
#pragma once

#include "Classes/AppFrame/Dialogs/ConfirmationLayer.h"
#include "Classes/Social/Common/SocialPopup.h"
#include "Classes/Social/Common/UserFigures.h"
#include "Classes/Social/Profile/UserProfileLayerDelegate.h"
#include "Classes/State/SuserFullInfo.h"
#include "Platform/Engine/Widgets/TableView.h"

struct DownloadInfo;

namespace engine {
class Menu;
class Sprite;
} // namespace engine

class UserProfileLayer : public SocialPopup,
                         public ConfirmationLayerDelegate,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    static UserProfileLayer* create();

    bool init() override;
    void CallBackFadeInEnd() override;

    // No screen calls these two.
    void setInitUserInfo(const SuserFullInfo& user);
    void requestUserProperty();

    ConfirmationLayer* getConfirmationLayer() const { return m_pConfirmationLayer; }
    void setConfirmationLayer(ConfirmationLayer* dialog) { m_pConfirmationLayer = dialog; }
    void onConfirmationLayerDidClose() override { setConfirmationLayer(nullptr); }
    void onConfirmationLayerDidOK(void* userData) override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    // The opener sets both.
    uint64_t m_uUserID = 0;
    UserProfileLayerDelegate* m_pDelegate = nullptr;

private:
    void tellDelegateOfClose() override;

    void addDetails();
    void addProperties();
    void onFriendDetailInfoResponse();
    void showUsersHead();
    void onUserAvatarDownLoaded(DownloadInfo* download);
    void onUserPropertyResponse();
    void onAddFriend();

    SuserFullInfo m_user;
    uint64_t m_uGiftAmount = 0;
    ConfirmationLayer* m_pConfirmationLayer = nullptr;

    engine::Ref<engine::Sprite> m_pHead;
    engine::Ref<engine::Label> m_pUserID;
    engine::Ref<engine::Label> m_pNickName;
    engine::Ref<engine::Label> m_pChips;
    UserFigures m_figures;
    engine::Ref<engine::Menu> m_pAddButton;
    engine::Ref<engine::TableView> m_pProperties;
    engine::Ref<engine::Label> m_pNoResult;
};
