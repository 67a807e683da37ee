// One line of table chat in a speech bubble beside a seat, shown for three seconds.
#pragma once

#include "Platform/Engine/Graphics/TextLayout.h"
#include "Platform/Engine/Nodes/ColorLayer.h"

#include <string>

namespace engine {
class StripLabel;
}

class CBubbleChatControlDelegated {
public:
    virtual void onBubbleChatControlClose(int /*position*/) {}

protected:
    ~CBubbleChatControlDelegated() = default;
};

class CBubbleChatControl : public engine::ColorLayer {
public:
    // Positions 0 to 4 are the seats' places on screen and any other is the spectators'; -1 stands for `seat`.
    static CBubbleChatControl* Create(int seat, int position);

    void ShowChatMsg(const std::string& text);
    // A line of several paragraphs, such as a spectator's name and what it said.
    void ShowChatMsg(const engine::Paragraphs& text);

    CBubbleChatControlDelegated* m_pDelegate = nullptr;

private:
    // A row of picture cells that holds a line of that width, as it is shaped, with room at both ends; null if the
    // picture is missing.
    static engine::StripLabel* GetCellItemBg(float textWidth, bool growsLeft);
    void OnShowChatMsgTimeout();

    int m_iPosition = 0;
};
