// One playing card, face up or face down, put together from a body, a rank, a suit mark and a picture.
#pragma once

#include "Classes/Table/Common/CardValue.h"
#include "Platform/Engine/Nodes/Node.h"

#include <string>

class GameCard : public engine::Node {
public:
    // Anchored at its centre.
    static GameCard* CreateCard(bool back, CardValue value = {});
    bool InitCard(bool back, CardValue value);

    void ShowCard(bool back, CardValue value);
    void ShowShadow(bool show);

    bool isBack() const { return m_bBack; }
    CardValue value() const { return m_value; }

private:
    void addFace();
    // The centre is in pixels of the card's pictures.
    engine::Node* addPart(const std::string& file, engine::Point centre, int z);

    engine::Ref<engine::Node> m_pShadow;
    CardValue m_value;
    bool m_bBack = true;
};
