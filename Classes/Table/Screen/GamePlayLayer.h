// What any table has, whatever is played at it: the seats and their numbering, the avatars, the pot, the corner buttons
// with their popups, the chat, and the ways out. One source for each subject.
#pragma once

#include "Classes/AppFrame/Dialogs/CBubbleChatControl.h"
#include "Classes/AppFrame/Dialogs/ConfirmationLayer.h"
#include "Classes/AppFrame/Layout/LayoutRecords.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Mall/MallLayer.h"
#include "Classes/Social/Profile/MyProfileLayerDelegate.h"
#include "Classes/Table/Chat/ChatDelegates.h"
#include "Classes/Table/Common/TableDelegates.h"
#include "Classes/Table/Horn/HornDelegates.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItem;
} // namespace engine
namespace GameServer {
class ChipsBonusInfo;
class GameServerEnterSeatBC;
class GameServerLeaveSeatBC;
class GameServerLeaveSeatResponse;
class GameServerPresentScoreResponse;
class GameServerTableChat;
enum EnumGameType : int;
} // namespace GameServer
class AvatarControl;
class MyProfileLayer;
class GameChatLayer;
class XiaolabaLayer;

// The slot of a seat in a nine-slot layout, or -1 where the game type or the seat count has none.
int seatid(GameServer::EnumGameType gameType, int seatCount, int seat);

class GamePlayLayer : public engine::Layer,
                      public virtual TableSeatsDelegate,
                      public MallLayerDelegate,
                      public XiaolabaLayerDelegate,
                      public EmotionPickerDelegate,
                      public ControlBroadcastDelegate,
                      public ConfirmationLayerDelegate,
                      public TextChatLayerDelegate,
                      public CBubbleChatControlDelegated,
                      public MyProfileLayerDelegate {
public:
    // What each game places in its own way.
    struct Layout {
        FoolImage potPicture;
        FoolText potAmount;
        FoolButton chatButton;
        FoolButton hornButton;
        FoolText hornCount;
        FoolImage lastOperationMark;
        FoolText lastOperationText;
        std::vector<FoolButton> sitDownButtons;
        // Records that other tables draw from; nothing at this one reads them.
        FoolControl extraArea;
        FoolImage extraPicture;
        FoolText taskCount;
        FoolText taskCaption;
        FoolText extraText;
    };

    GamePlayLayer();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Seats. The numbering changes only when ConvertAllSeatID turns the table to put me at the bottom.
    UISeat ConvertSeatIdToGUISeatId(LogicSeat seat) const;
    void ConvertAllSeatID();
    UISeat GetUISeatFromLogic(LogicSeat seat) const override { return m_seatMap[seat]; }
    LogicSeat GetLogicSeatFromUISeat(UISeat seat) const;

    // Who takes part in the running hand.
    static bool isUserPlaying(std::uint64_t userID);
    static void setUserIsPlaying(LogicSeat seat, bool playing);
    static void setAllUserIsPlaying(bool playing);

    // Avatars. Every seat has one, which is hidden while the seat is free.
    void ShowAvatar(UISeat seat, bool visible);
    void SetAvatarGray(UISeat seat, bool grey);
    void ChangeAvatarName(UISeat seat, const std::string& name, engine::Color color);
    void ResetAllAvatarName();
    virtual void ChangeAvatarScore(UISeat, std::int64_t /*chips*/) {}
    engine::Point GetAvatarPosition(UISeat seat) const;
    std::optional<engine::Rect> GetAvatarArea(UISeat seat) const override;

    // A seat without a mark shows nothing.
    virtual void ShowLastOperation(UISeat seat, const std::string& text);
    virtual void HideLastOperation(UISeat seat);

    void SetAllSitDownSpVisble(bool visible);
    void SetSitDownSpVisble(UISeat seat, bool visible);
    void UpdateSitdownSpState();

    void ShowAllPotCoinNum(std::int64_t pot);
    void HideAllPotCoinNum();
    void SetXiaolabaNo();

    // Chat. A bubble's position is a UI seat's number, or the seat count for a spectator.
    virtual void onShowChatTextMsg(const GameServer::GameServerTableChat& chat);
    virtual void playQuickChatVoice(int /*phrase*/) {}
    void removeChatText(int position);
    void removeAllChatText();
    void ShowEmotionAnimation(LogicSeat seat, int emotion);
    void removeEmotion(LogicSeat seat);

    // Adds the horn's ticker, unless the player has switched it off. The three-card table does without.
    void initXiaoLaBa();

    // Popups. Each getter gives the one that is open, or null.
    void onShowChat();
    void onMenuMallClicked();
    void onShowXiaolaba();
    virtual void onAvatarClick(AvatarControl* sender);
    XiaolabaLayer* getXiaolabaLayer() const { return m_pXiaolabaLayer; }
    void setXiaolabaLayer(XiaolabaLayer* panel) { m_pXiaolabaLayer = panel; }
    ConfirmationLayer* getConfirmationLayer() const { return m_pConfirmationLayer; }
    void setConfirmationLayer(ConfirmationLayer* dialog) { m_pConfirmationLayer = dialog; }
    MallLayer* getMallLayer() const { return m_pMallLayer; }
    void setMallLayer(MallLayer* mall) { m_pMallLayer = mall; }
    MyProfileLayer* getMyProfileLayer() const { return m_pMyProfileLayer; }
    void setMyProfileLayer(MyProfileLayer* profile) { m_pMyProfileLayer = profile; }

    // The seat is given up when the server has answered.
    void SendRise();
    void BackToMainMenu();

protected:
    // Below the questions only.
    static constexpr int kPopupZ = kTopZOrder - 10;

    struct LastOperation {
        engine::Ref<engine::Node> mark;
        engine::Ref<engine::Label> label;
    };

    // Sets the four members below; it runs before `init`.
    virtual void SetGameType(GameServer::EnumGameType gameType, int seatCount) = 0;
    virtual void CreatLastOperation(UISeat) {}

    virtual void CallBackEnterSeatRes() {}
    virtual void CallBackLeaveSeatRes(const GameServer::GameServerLeaveSeatResponse&) {}
    virtual void CallBackEnterSeatBC(const GameServer::GameServerEnterSeatBC&) {}
    virtual void CallBackLeaveSeatBC(const GameServer::GameServerLeaveSeatBC&) {}
    virtual void onSitDown(UISeat) {}
    virtual void onMenuTopRightClicked() = 0;

    AvatarControl& avatarAt(UISeat seat) const { return *m_pAvatar[seat]; }
    AvatarControl& avatarAt(LogicSeat seat) const { return avatarAt(GetUISeatFromLogic(seat)); }
    void showNickName(LogicSeat seat);
    // Replaces the question that is open.
    void askToConfirm(const std::string& question, ConfirmationKind kind);
    void closePopups();

    GameServer::EnumGameType m_gameType{};
    int m_iSeatCount = 0;
    UISeat m_myUISeat;
    const Layout* m_pLayout = nullptr;

    PerUISeat<LastOperation> m_lastOperation;

private:
    void addButtons();
    // Without its pictures the seat gets a blank avatar, which shows nothing.
    void CreateAvatar(UISeat seat);
    void CreateSitdownSp(UISeat seat);
    const FoolButton* sitDownRecord(UISeat seat) const;

    void onGameServerEnterSeatResponse() { CallBackEnterSeatRes(); }
    void onGameServerEnterSeatBC(const GameServer::GameServerEnterSeatBC& arrival) { CallBackEnterSeatBC(arrival); }
    void onGameServerLeaveSeatResponse(const GameServer::GameServerLeaveSeatResponse& left) {
        CallBackLeaveSeatRes(left);
    }
    void onGameServerLeaveSeatBC(const GameServer::GameServerLeaveSeatBC& departure) { CallBackLeaveSeatBC(departure); }

    void onChatMsg(const GameServer::GameServerTableChat& chat);
    void DynamicEmotionFinishCallBack(LogicSeat seat) { removeEmotion(seat); }
    void onBubbleChatControlClose(int position) override { removeChatText(position); }

    void onControlBroadcastClicked(ControlBroadcast*) override { onShowXiaolaba(); }
    void onXiaolabaLayerDidClose() override { setXiaolabaLayer(nullptr); }
    void onConfirmationLayerDidClose() override { setConfirmationLayer(nullptr); }
    void onConfirmationLayerDidOK(void* kind) override;
    void onMallLayerDidClose() override { setMallLayer(nullptr); }
    void onMyProfileLayerDidClose() override { setMyProfileLayer(nullptr); }

    void onTotalTold();
    void onPresentScore(const GameServer::GameServerPresentScoreResponse& present);
    void OnBounsChips(const GameServer::ChipsBonusInfo& bonus);
    void onServerConnectedStateChange();
    void OnLeaveTable();
    void onChangeTableSuces();

    PerLogicSeat<UISeat> m_seatMap;
    PerUISeat<engine::Ref<AvatarControl>> m_pAvatar;
    PerUISeat<engine::Ref<engine::Menu>> m_pSitDownButton;
    engine::Ref<engine::Node> m_pPotPicture;
    engine::Ref<engine::Label> m_pPotAmount;
    engine::Ref<engine::Label> m_pXiaolabaNo;
    std::map<int, CBubbleChatControl*> m_mapBubble;
    std::array<std::uint64_t, kSeatCount> m_uTotalToldDrawn{}; // by logic seat, the hall's word of the total shown

    ControlBroadcast* m_pTicker = nullptr;
    engine::Ref<GameChatLayer> m_pChatLayer; // made on first use, and kept
    XiaolabaLayer* m_pXiaolabaLayer = nullptr;
    ConfirmationLayer* m_pConfirmationLayer = nullptr;
    MallLayer* m_pMallLayer = nullptr;
    MyProfileLayer* m_pMyProfileLayer = nullptr;
};
