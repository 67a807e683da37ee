// The message centre: the conversations on the left, and on the right the open one's chat or the friend requests.
// It keeps no data of its own; every list is read from CMsgManager. One source for the panel and one for each list.
#pragma once

#include "Classes/Social/Common/SocialPopup.h"
#include "Classes/Social/Messages/CMsgCenterLayerDelegate.h"
#include "Platform/Engine/Widgets/TableView.h"

#include <cstdint>

class CMsgManager;
class UserListTableViewCell;
struct SFriendMsgNotify;
struct SSystemMessage;

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
} // namespace engine

class MsgCenterLayer : public SocialPopup, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static MsgCenterLayer* create();

    bool init() override;
    // From now on every message that arrives counts as unread again.
    void onExit() override;
    void CallBackFadeInEnd() override { UpdateUserList(); }

    // Opens the conversation with that user, which is begun if there is none. 0 is nobody.
    void SetCurrentUser(uint64_t userID);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* row) override;

    CMsgCenterLayerDelegate* m_pDelegate = nullptr;

private:
    static constexpr int kNoRow = -1;

    static CMsgManager& messages();
    static void reloadToEnd(engine::TableView& list);
    static engine::TableViewCell* takeSpareRow(engine::TableView& list);
    void tellDelegateOfClose() override;

    // The conversations. The first row stands for the system messages.
    engine::TableViewCell* UserListTableCellAtIndex(int index);
    void UserListTableCellTouched(const engine::TableViewCell& row);
    void UpdateUserList();
    UserListTableViewCell* userRowAt(int index) const;
    int FindUser(uint64_t userID) const;
    void HighlightUser(uint64_t userID, bool highlight);
    void refillUserRow(uint64_t userID);
    void onDelUser(const engine::MenuItem* sender);

    // The chat
    void addInputRow();
    void showInputRow(bool show);
    int GetMsgCount() const;
    engine::TableViewCell* MsgListTableCellAtIndex(int index);
    void MsgListTableCellTouched(const engine::TableViewCell& row);
    void UpdateMsgList();
    void onSend();
    void onRecvFriendMsg(SFriendMsgNotify* notice);
    void onFriendStateChanged() {}

    // The friend requests
    int GetSysMsgCount() const;
    engine::TableViewCell* SysMsgListTableCellAtIndex(int index);
    void UpdateSysMsgList();
    void onRecvSystemMsg();
    void onAcceptSysMsg(const engine::MenuItem* sender);
    void onDenySysMsg(const engine::MenuItem* sender);
    const SSystemMessage* GetSelectedSysMsg(const engine::MenuItem& pressed, bool isAccept) const;
    void AcceptSysMsg(const SSystemMessage& message, bool accept);
    static void AcceptAddFriendRequest(uint64_t askerID, bool accept);

    engine::Ref<engine::TableView> m_pUserList;
    engine::Ref<engine::TableView> m_pMsgList;
    engine::Ref<engine::TableView> m_pSysMsgList;
    engine::Ref<engine::Sprite> m_pInputBackground;
    engine::Ref<engine::EditBox> m_pInput;
    engine::Ref<engine::Menu> m_pSendButton;
    engine::Ref<engine::Label> m_pSendCaption;
};
