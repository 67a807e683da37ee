// What the tournament's end screen and its waiting panel share: the look of their buttons and the pause between
// presses.
#pragma once

#include "Classes/AppFrame/Helpers/GetTime.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/GCButton.h"

inline constexpr engine::Color kEndScreenBrown{112, 51, 19};
inline constexpr char kEndScreenRedButton[] = "bn_tournamentend_return.png";

inline GCButton* makeEndScreenButton(const FoolButton& layout, std::string_view title, MenuCallback callback) {
    GCButton* button = GCButton::create(layout, std::move(callback));
    button->SetButtonTitleWithLabel(makeLabel(FoolText(title, engine::kWhite, 16)), {0, 2});
    return button;
}

// Keeps an impatient finger from sending a request twice.
class PressLimiter {
public:
    bool accept() {
        const std::uint32_t now = GetTime();
        if (now - m_uLastAccepted <= kPauseMilliseconds) return false;
        m_uLastAccepted = now;
        return true;
    }

private:
    static constexpr std::uint32_t kPauseMilliseconds = 2000;

    std::uint32_t m_uLastAccepted = 0;
};
