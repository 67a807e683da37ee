// The modal settings panel. Its switches take effect at once; for feedback, help and logout it closes and tells its
// delegate.
#pragma once

#include "Classes/AppFrame/Dialogs/ConfirmationLayer.h"
#include "Classes/AppFrame/Widgets/Callback.h"

struct FoolText;

namespace engine {
class Switch;
}

// Receives the panel's outcome. The bodies are empty, so an implementer overrides just the calls
// it needs.
class SettingsLayerDelegate {
public:
    // Comes first, however the panel was closed.
    virtual void onSettingsLayerDidClose() {}
    virtual void onSettingsLayerClickHelp() {}
    // Sent after the player has confirmed the logout dialog, not when the row's button is pressed.
    virtual void onSettingsLayerWillLogout() {}
    virtual void onSettingsLayerFeedback() {}

protected:
    // Protected and not virtual: a delegate cannot be deleted through this interface, and the
    // panel does not own it.
    ~SettingsLayerDelegate() = default;
};

class SettingsLayer : public engine::ColorLayer, public ConfirmationLayerDelegate {
public:
    static SettingsLayer* create();

    bool init() override;
    // Claims each touch that gets this far, which is what makes the panel modal.
    bool onTouchBegan(const engine::Touch&) override { return true; }

    bool isGuestLogin() const { return false; }
    void closeLayer();

    ConfirmationLayer* getConfirmationLayer() const { return m_pConfirmationLayer; }
    // Stores the pointer and no more; putting the dialog on screen or taking it off is up to the
    // caller.
    void setConfirmationLayer(ConfirmationLayer* dialog) { m_pConfirmationLayer = dialog; }
    // Forgets the dialog as it closes, so that onLogout() does not later try to remove one that
    // has gone.
    void onConfirmationLayerDidClose() override { setConfirmationLayer(nullptr); }
    void onConfirmationLayerDidOK(void* userData) override;

    // Set from outside and may stay null, in which case the panel closes without telling anyone.
    SettingsLayerDelegate* m_pDelegate = nullptr;

private:
    engine::Node* makeRows();
    void addSwitchRow(engine::Node& rows, const FoolText& name, const char* key, Callback<engine::Switch> onChange);
    void addButtonRow(engine::Node& rows, const FoolText& name, const FoolText& title, MenuCallback onPress);

    void onDownloadAvatarChanged(const engine::Switch* sender);
    void onShowXiaolabaChange(const engine::Switch* sender);
    void onMusicValueChanged(const engine::Switch* sender);
    void onSoundValueChanged(const engine::Switch* sender);
    void onClose() { closeLayer(); }
    void onShowFeedback();
    void onShowHelp();
    void onLogout();
    void closeAndTell(void (SettingsLayerDelegate::*tell)());

    ConfirmationLayer* m_pConfirmationLayer = nullptr;
};
