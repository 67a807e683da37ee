// A modal message box, centred on its position. It grows with its message, scrolls one that is too tall for the
// window, and can count down and press one of its buttons by itself.
#pragma once

#include "Classes/AppFrame/Widgets/Callback.h"
#include "Platform/Engine/Nodes/Label.h"
#include "Platform/Engine/Nodes/Sprite.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Platform/Engine/Widgets/ScrollView.h"

#include <string>

struct FoolButton;

// Any other value gives a box without buttons.
enum EBrillMsgBoxType : int { kBrillMsgBoxOK = 0, kBrillMsgBoxOKCancel = 1 };
enum ETimingBtnType : int { kTimingNone = 0, kTimingOK = 1, kTimingCancel = 2 };

class CBrillMsgBox : public engine::Layer {
public:
    using BoxCallback = Callback<CBrillMsgBox>;

    static CBrillMsgBox* create(EBrillMsgBoxType type);

    const std::string& getTitleString() const { return m_pTitle->text(); }
    void setTitle(const std::string& title);
    const std::string& getMsgString() const { return m_pMessage->text(); }
    void setMsg(const std::string& message);
    void setOKString(const std::string& caption);
    void setCancelString(const std::string& caption);

    // Set before the box is shown, and after the button's caption. One second or less is no count-down.
    void setTiming(ETimingBtnType button, float seconds);
    void setTouchOutToClose(bool closes) { m_bTouchOutToClose = closes; }

    // A button's callback runs before the box closes.
    void setOKCallBack(BoxCallback callback) { m_ok.callback = std::move(callback); }
    void setCancelCallBack(BoxCallback callback) { m_cancel.callback = std::move(callback); }
    // Runs once the box has closed, by whichever means: the opener's cue to forget it.
    void setCloseCallBack(BoxCallback callback) { m_onClose = std::move(callback); }
    void Close();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    struct Button {
        engine::Ref<engine::MenuItem> item;
        engine::Ref<engine::Label> caption;
        engine::Point home; // in a box of the default size
        BoxCallback callback;
    };

    bool initWithType(EBrillMsgBoxType type);
    void addBackground();
    void addButton(Button& button, const FoolButton& layout, std::string_view caption, MenuCallback onPress);

    void adjustSizeWithMsg(const std::string& message);
    // `unwrapped` is the message's size on one line; the default area holds a message whose area is smaller.
    engine::Size textAreaFor(const std::string& message, engine::Size unwrapped, bool fitsDefaultArea) const;
    void placeMessage(engine::Size textArea, engine::Size visibleArea);
    void growBy(engine::Size growth);
    // The largest text area that leaves the box within the window.
    engine::Size maxTextArea() const;

    void onOK();
    void onCancel();
    void onTouchOut();
    void onTimger(float seconds);
    void onTimeOut();
    bool isTouchIn(engine::Point point) const;

    engine::Ref<engine::Sprite> m_pBackground;
    engine::Ref<engine::Sprite> m_pTitleLine;
    engine::Ref<engine::Label> m_pTitle;
    engine::Ref<engine::Label> m_pMessage;
    engine::Ref<engine::ScrollView> m_pScrollView;
    engine::Ref<engine::Menu> m_pMenu;
    engine::Size m_defaultSize;
    Button m_ok;
    Button m_cancel;
    BoxCallback m_onClose;
    bool m_bTouchOutToClose = false;

    Button* m_pCountingButton = nullptr;
    std::string m_strBaseCaption;
    float m_fRemaining = 0;
};
