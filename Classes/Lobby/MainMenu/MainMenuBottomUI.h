// The lobby's bottom bar: five buttons, the count of unread messages, and my head, name and chips.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Platform/Engine/Nodes/Label.h"
#include "Platform/Engine/Nodes/Sprite.h"

#include <cstdint>

class AvatarControl;
class CMainMenuVEZ;

class MainMenuBottomUI : public GCGameLayer {
public:
    static MainMenuBottomUI* create(CMainMenuVEZ* lobby);
    explicit MainMenuBottomUI(CMainMenuVEZ* lobby) : m_pLobby(lobby) {}

    void onEnter() override;
    void onExit() override;

    // Only while the bar is on stage.
    void OnUpdateMyInfo();
    void OnResetMyInfo();
    void OnUpdateUnReadMsgCount();

    void OnClickMall();
    void OnClickFriends();
    void OnClickMsgCenter();
    void OnClickSetting();
    void OnClickGetTalk();

private:
    void InitAvatar();
    void showChips(std::int64_t chips);

    CMainMenuVEZ* m_pLobby;
    AvatarControl* m_pAvatar = nullptr;
    engine::Label* m_pNickName = nullptr;
    engine::Label* m_pChips = nullptr;
    engine::Sprite* m_pChipsIcon = nullptr;
    engine::Label* m_pUnreadCount = nullptr;
    engine::Sprite* m_pUnreadBadge = nullptr;
};
