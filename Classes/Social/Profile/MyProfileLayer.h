// The record of one player: my own in the lobby, or that of anyone at my table. In the lobby a guest may also change
// the nickname and the head here.
#pragma once

#include "Classes/AppFrame/Dialogs/ConfirmationLayer.h"
#include "Classes/Social/Common/SocialPopup.h"
#include "Classes/Social/Profile/MyProfileLayerDelegate.h"
#include "Platform/Engine/Widgets/EditBox.h"

class AvatarControl;
struct SuserFullInfo;

namespace engine {
class ProgressTimer;
}

class MyProfileLayer : public SocialPopup, public ConfirmationLayerDelegate, public engine::EditBoxDelegate {
public:
    // The head, the nickname's field and the head chooser are asked before the panel and its close button.
    static constexpr int kControlTouchPriority = -129;

    static MyProfileLayer* create();

    bool init() override;
    void CallBackFadeInEnd() override;

    // Once for each panel.
    void setInitUserInfo(const SuserFullInfo& user, bool readOnly);
    // Only while the panel is on stage.
    void updateUserAvatar(const SuserFullInfo& user);

    void editBoxEditingDidEnd(engine::EditBox* box) override;

    // The panel has no buttons for these three.
    void onLogout();
    void onRegister();
    static std::string GetMyAccount();

    ConfirmationLayer* getConfirmationLayer() const { return m_pConfirmationLayer; }
    void setConfirmationLayer(ConfirmationLayer* dialog) { m_pConfirmationLayer = dialog; }
    void onConfirmationLayerDidClose() override { setConfirmationLayer(nullptr); }
    void onConfirmationLayerDidOK(void* userData) override;

    MyProfileLayerDelegate* m_pDelegate = nullptr;

private:
    void tellDelegateOfClose() override;

    void addFigures();
    void showAvatar(const SuserFullInfo& user);
    void showFigures(const SuserFullInfo& user);
    void showMyChips();
    void offerChanges(const std::string& nickName);
    void onChangeMyAvatar();

    ConfirmationLayer* m_pConfirmationLayer = nullptr;

    engine::Ref<AvatarControl> m_pAvatar;
    engine::Ref<engine::EditBox> m_pNickNameField;
    engine::Ref<engine::Label> m_pUserID;
    engine::Ref<engine::Label> m_pChips;
    engine::Ref<engine::Label> m_pCoupons;
    engine::Ref<engine::Label> m_pLevel;
    engine::Ref<engine::Label> m_pGames;
    engine::Ref<engine::Label> m_pWins;
    engine::Ref<engine::Label> m_pLosses;
    engine::Ref<engine::Label> m_pWinRate;
    engine::Ref<engine::ProgressTimer> m_pExperience;
};
