// Tells the player that a newer edition exists and offers its store page. The delegate removes the dialog.
#pragma once

#include "Classes/AppFrame/Widgets/Callback.h"
#include "Classes/AppFrame/Widgets/GCGameLayer.h"

#include <string>

struct FoolText;

namespace GameServer {
class LoginResponse;
}

class UpdateVersionVEZDelegate {
public:
    virtual void CallBackToLogin() {}
    // The player goes on with this edition.
    virtual void CallBackToGame() {}
    // The player has been sent to the store.
    virtual void CallBackToUpdate() {}

protected:
    ~UpdateVersionVEZDelegate() = default;
};

class UpdateVersionVEZ : public GCGameLayer {
public:
    // The delegate may be null.
    static UpdateVersionVEZ* create(UpdateVersionVEZDelegate* delegate);
    explicit UpdateVersionVEZ(UpdateVersionVEZDelegate* delegate) : m_pDelegate(delegate) {}

    // Before the dialog is shown.
    void Init(const GameServer::LoginResponse& response);

    void onEnter() override;
    void onExit() override;

    void OnClickConfirm();
    void OnClickCancel();

private:
    // What the login answer says about the new edition.
    struct Offer {
        int type = 0;
        std::string storeAddress;
        std::string description;
    };

    void addButtons();
    void addButton(const char* picture, const FoolText& title, MenuCallback onPress);

    UpdateVersionVEZDelegate* m_pDelegate;
    Offer m_offer;
};
