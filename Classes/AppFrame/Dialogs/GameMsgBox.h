// The one modal notice that the player lacks the chips for a tournament, with a button that leads to the mall.
#pragma once

#include "Classes/AppFrame/Widgets/GCButton.h"
#include "Classes/AppFrame/Widgets/GCGameLayer.h"

#include <string_view>

// Any other type is the bare background, which only its screen can close.
inline constexpr int kMsgBoxRecharge = 1;

class GameMsgBox : public GCGameLayer {
public:
    static GameMsgBox* SharedGameMsgBox();

    // Closes the box wherever it is shown, and shows it again only on a parent that is on stage.
    // The callbacks are handed the parent, and run before the box closes.
    void ShowMsgBox(std::string_view amount, engine::Node* parent, int type, Callback<engine::Node> onConfirm,
                    Callback<engine::Node> onCancel = {});
    // A null title leaves its button as it is.
    void SetMsgBoxTitle(const char* confirmTitle, const char* cancelTitle);
    void CloseMsgBox();

    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    GameMsgBox();

    void addRechargeNotice(engine::Node& background, std::string_view amount);
    void OnClickConfirm();
    void OnClickCancel();

    Callback<engine::Node> m_onConfirm;
    Callback<engine::Node> m_onCancel;
    engine::Ref<GCButton> m_pConfirmButton;
    engine::Ref<GCButton> m_pCloseButton;
};
