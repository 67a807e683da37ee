// The toast: a short text in the middle of the screen, above everything. There is at most one.
#pragma once

#include "Platform/Engine/Graphics/TextLayout.h"
#include "Platform/Engine/Nodes/ColorLayer.h"

#include <string>

// The seconds of a toast that has no time limit.
inline constexpr int kUntilTouched = 0;

class TipLayer : public engine::ColorLayer {
public:
    // 0 seconds is no time limit. A toast that swallows takes every touch; only such a one can close on a touch.
    static void showTip(const std::string& text, int seconds, bool swallow, bool closeOnTouch);
    // A line of several paragraphs, such as a name and what it said.
    static void showTip(const engine::Paragraphs& text, int seconds, bool swallow, bool closeOnTouch);
    static void destoryTip();

    TipLayer(const engine::Paragraphs& text, int seconds, bool swallow, bool closeOnTouch);
    ~TipLayer() override;

    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void addText();
    void timeout();

    std::string m_strText;
    std::vector<std::size_t> m_paragraphStarts;
    int m_iSeconds;
    bool m_bSwallow;
    bool m_bCloseOnTouch;
};
