// The banner: a strip that slides down from the top edge, stays, and slides back. There is at most one.
#pragma once

#include "Platform/Engine/Graphics/TextLayout.h"
#include "Platform/Engine/Nodes/Layer.h"
#include "Platform/Engine/Nodes/Sprite.h"

#include <string>

class CCurtainDownMsg : public engine::Layer {
public:
    static void showMsg(const std::string& text, float downSeconds = 1.0f, float staySeconds = 1.5f,
                        float upSeconds = 1.0f);
    // A line of several paragraphs, such as a name and what it said.
    static void showMsg(const engine::Paragraphs& text, float downSeconds = 1.0f, float staySeconds = 1.5f,
                        float upSeconds = 1.0f);
    static void destoryMsg();

    CCurtainDownMsg(engine::Paragraphs text, float downSeconds, float staySeconds, float upSeconds);
    ~CCurtainDownMsg() override;

    bool init() override;

private:
    engine::Point shownPosition() const;
    engine::Point hiddenPosition() const;

    void moveDown();
    void MoveDownActionEnd();
    void onTimeAtMoveUp();
    void MoveUpActionEnd();

    engine::Paragraphs m_text;
    engine::Ref<engine::Sprite> m_pBackground;
    float m_fDownTime;
    float m_fStayTime;
    float m_fUpTime;
};
