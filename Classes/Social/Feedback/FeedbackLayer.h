// The form in which the player writes a report, which is mailed to the support mailbox with the facts of the device.
// One source each for the form and the mail.
#pragma once

#include "Classes/Social/Feedback/FeedbackLayerDelegated.h"
#include "Platform/Engine/Nodes/Layer.h"
#include "Platform/Engine/Widgets/TextField.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FeedbackLayer : public engine::Layer, public engine::KeyboardListener, public engine::TextFieldDelegate {
public:
    static FeedbackLayer* create();

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    // The description's field only shows the end of the description, which is kept here.
    bool onTextFieldInsertText(engine::TextField* field, std::string_view text) override;
    bool onTextFieldDeleteBackward(engine::TextField* field, std::string_view character) override;

    void keyboardWillShow() override;
    void keyboardWillHide() override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;

    FeedbackLayerDelegated* m_pDelegate = nullptr;

private:
    // The form
    void initData();
    bool isTouchIn(engine::Point point) const;
    bool isTouchContact(engine::Point point) const;
    bool isTouchDescirbe(engine::Point point) const;
    void slideTo(float height);
    void logInsertion(std::string_view when, std::string_view text) const;
    void onSend();
    void onCancel() { onClose(); }
    void onClose();

    // The mail
    void setEmailContent(std::uint64_t userID, std::string_view contact, std::string_view version,
                         std::string_view specialVersion, std::string_view channel, std::string_view osVersion,
                         std::string_view model, std::string_view comments);
    // Returns when the exchange with the mail server is over. The player is told of a success only.
    void sendFeedback() const;
    static std::size_t payload_source(char* buffer, std::size_t size, std::size_t count, void* readPosition);

    std::uint64_t m_uUserID = 0;
    std::string m_strModel;
    std::string m_strOSVersion;
    std::string m_strVersion;
    std::string m_strChannel;
    std::string m_strSpecialVersion;
    std::string m_strDescribe;
    std::vector<std::string> m_vcMailLines; // as they go on the wire

    engine::Ref<engine::Node> m_pWindow;
    engine::Ref<engine::Node> m_pContactBox;
    engine::Ref<engine::Node> m_pDescribeBox;
    engine::Ref<engine::TextField> m_pContact;
    engine::Ref<engine::TextField> m_pDescribe;
};
