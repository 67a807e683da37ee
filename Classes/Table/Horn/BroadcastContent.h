// The ticker's strip, one line high: a new line rolls in from below while the old one leaves at the top.
#pragma once

#include "Platform/Engine/Nodes/Label.h"

struct FoolText;

class BroadcastContent : public engine::Node {
public:
    // The record gives the font and the strip's width.
    static BroadcastContent* create(const FoolText& style);
    bool init(const FoolText& style);

    void updateMsg(const engine::Paragraphs& text, engine::Color color);
    void setVisitSize(engine::Size size) { setContentSize(size); }

    std::optional<engine::Rect> clipRect() const override { return engine::Rect({}, contentSize()); }

private:
    engine::Ref<engine::Label> m_pCurrent;
    engine::Ref<engine::Label> m_pPrevious;
};
