// The modal yes/no question over a dimmed screen. It removes itself when answered, and then tells its delegate.
#pragma once

#include "Platform/Engine/Nodes/ColorLayer.h"
#include "Platform/Engine/Nodes/Label.h"

#include <cstdint>
#include <string>

// The questions of the screens, carried as the dialog's user data.
enum class ConfirmationKind : std::intptr_t {
    None = 0,
    Logout = 1,
    LeaveApp = 2,
    LeaveTable = 3,
    RemoveFriend = 4,
    GiveChips = 5,
    BuyChips = 10,
    StandUp = 11,
};

inline ConfirmationKind confirmationKindOf(void* userData) {
    return static_cast<ConfirmationKind>(reinterpret_cast<std::intptr_t>(userData));
}

class ConfirmationLayerDelegate {
public:
    // Before either answer, while the dialog is still on stage.
    virtual void onConfirmationLayerDidClose() {}
    virtual void onConfirmationLayerDidOK(void* /*userData*/) {}
    virtual void onConfirmationLayerDidCancel(void* /*userData*/) {}

protected:
    ~ConfirmationLayerDelegate() = default;
};

class ConfirmationLayer : public engine::ColorLayer {
public:
    static ConfirmationLayer* create();
    // Creates a dialog with the question, localised, and puts it on top of the asker's children.
    static ConfirmationLayer* ask(engine::Node& asker, ConfirmationLayerDelegate* delegate, const std::string& question,
                                  ConfirmationKind kind);

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    // Shown as it stands.
    void setTitle(const std::string& question);
    void setUserData(void* userData) { m_pUserData = userData; }

    void onOK();
    void onCancel();
    void closeLayer();

    ConfirmationLayerDelegate* m_pDelegate = nullptr;

private:
    void answer(void (ConfirmationLayerDelegate::*tell)(void*));

    engine::Ref<engine::Layer> m_pPanel;
    engine::Ref<engine::Label> m_pQuestion;
    void* m_pUserData = nullptr;
};
