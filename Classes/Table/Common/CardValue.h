// One of the 52 cards. Only `of` makes one from a number, so every value has its pictures.
#pragma once

#include "Classes/Table/Rules/CDodAdaRurGameLogic.h"

#include <optional>

class CardValue {
public:
    static constexpr int kAce = 1;
    static constexpr int kJack = 11;
    static constexpr int kKing = 13;
    static constexpr int kSuitCount = 4;

    // What a card that shows its back carries.
    constexpr CardValue() = default;

    // Reads the low byte: the suit in its high nibble and the rank in its low one.
    static constexpr std::optional<CardValue> of(int number) {
        const CardValue card(number & 0xff);
        if (card.suit() >= kSuitCount || card.rank() < kAce || card.rank() > kKing) return std::nullopt;
        return card;
    }

    constexpr int suit() const { return m_iCode >> 4; }
    constexpr int rank() const { return m_iCode & 0x0f; }
    constexpr bool isRed() const { return suit() % 2 == 0; }
    constexpr GAME_LOGIC_DODADARUR::CardCode code() const {
        return static_cast<GAME_LOGIC_DODADARUR::CardCode>(m_iCode);
    }

    constexpr bool operator==(const CardValue&) const = default;

private:
    constexpr explicit CardValue(int code) : m_iCode(code) {}

    int m_iCode = kAce;
};
